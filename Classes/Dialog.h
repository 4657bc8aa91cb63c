// What every dialog of the game scenes has: a dim overlay, and a poll that keeps the board from taking
// touches while a modal dialog is visible. A dialog is built hidden and lives as long as its scene.
#pragma once

#include "Classes/Widgets.h"

namespace tessarine {

class Dialog : public engine::Layer {
public:
    bool init() override;

    virtual bool isModal() const { return true; }

protected:
    // Each button stands in a menu of its own, which is returned.
    engine::Menu* addButton(const engine::ButtonPictures& pictures, Fit fit, engine::Point centre,
                            engine::MenuItem::Callback onTap);

    // Saves the screen as it is now and hands it to the Java side.
    static void shareScreenshot();
};

}  // namespace tessarine
