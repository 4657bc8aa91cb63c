// The menus' yes/no question. It shades the screen but blocks nothing beneath it. A tap on a button calls
// the target back in the next frame and then removes the dialog.
#pragma once

#include "Classes/Widgets.h"

namespace tessarine {

class AlertView final : public engine::Layer {
public:
    // Called with the target itself. Null does nothing.
    using Callback = void (engine::Object::*)(engine::Object*);

    // The target must outlive the dialog, as the screen that it is added to does.
    template <class Target>
    static AlertView* create(const char* title, const char* message, const char* button1, const char* button2,
                             Target* target, void (Target::*onButton1)(engine::Object*),
                             std::type_identity_t<void (Target::*)(engine::Object*)> onButton2) {
        auto* view = engine::create<AlertView>(target, static_cast<Callback>(onButton1),
                                               static_cast<Callback>(onButton2));
        if (view) {
            view->build(title, message, button1, button2);
        }
        return view;
    }

    // The form that every question of the game takes.
    template <class Target>
    static AlertView* ask(const char* question, Target* target, void (Target::*onYes)(engine::Object*)) {
        return create(" ", question, "Yes", "No", target, onYes, nullptr);
    }

    AlertView(engine::Object* target, Callback onButton1, Callback onButton2)
        : m_pTarget(target), m_pfnButton1(onButton1), m_pfnButton2(onButton2) {}

private:
    void build(const char* title, const char* message, const char* button1, const char* button2);
    void addShade();
    engine::MenuItem* makeAnswer(const char* text, Callback callback);

    engine::Object* m_pTarget;
    Callback m_pfnButton1;
    Callback m_pfnButton2;
};

}  // namespace tessarine
