/*
 * Sets up the parts that dialogs share: a grey sheet behind the content, a once-a-second call to
 * the parent scene, and helpers for buttons and sharing.
 */
#include "Classes/Dialog.h"

#include "Classes/PlayScene.h"
#include "Classes/platform/AppActivity.h"

namespace tessarine {

bool Dialog::init() {
    if (!Layer::init()) {
        return false;
    }
    _ADJUST_SCALE_SCREEN();

    auto* overlay = engine::Sprite::createPlain(size());
    overlay->setColor({147, 147, 147});
    overlay->setOpacity(150);
    overlay->setPosition(size().centre());
    addChild(overlay, -1);

    // Asked once, at init, so an override must give its final answer by then.
    if (isModal()) {
        schedule("board-touch poll", 1.0, [this] {
            // The parent is looked up at each tick, so the dialog may join its scene after init.
            if (auto* scene = dynamic_cast<PlayScene*>(parent())) {
                scene->applyBoardTouchRule();
            }
        });
    }
    return true;
}

engine::Menu* Dialog::addButton(const engine::ButtonPictures& pictures, Fit fit, engine::Point centre,
                                engine::MenuItem::Callback onTap) {
    auto* menu = makeMenu({makeButton(pictures, fit, std::move(onTap))}, centre);
    addChild(menu, 1);
    return menu;
}

void Dialog::shareScreenshot() {
    engine::Director::instance().saveScreenshot("screenshot.png");
    shareviafacebook();
}

}  // namespace tessarine
