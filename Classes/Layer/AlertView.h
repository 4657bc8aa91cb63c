// The menus' yes/no question. It shades the screen but blocks nothing beneath it. A tap on a button calls
// the target back in the next frame and then removes the dialog.
#pragma once

#include "Classes/Widgets.h"

namespace tessarine {

class AlertView final : public engine::Layer {
public:
    // Called with the target. An empty one does nothing.
    using Callback = std::function<void(engine::Object* target)>;

    // The target must outlive the dialog, as the screen that it is added to does.
    static AlertView* create(const char* title, const char* message, const char* button1, const char* button2,
                             engine::Object* target, Callback onButton1, Callback onButton2);

    // The form that every question of the game takes.
    static AlertView* ask(const char* question, engine::Object* target, Callback onYes) {
        return create(" ", question, "Yes", "No", target, std::move(onYes), nullptr);
    }

private:
    void build(const char* title, const char* message, const char* button1, const char* button2);
    void addShade();
    engine::MenuItem* makeAnswer(const char* text, const Callback& callback);

    engine::Object* m_pTarget = nullptr;
    Callback m_pfnButton1;
    Callback m_pfnButton2;
};

}  // namespace tessarine
