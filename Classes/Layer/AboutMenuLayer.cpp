/*
 * Shows the game's title above a button that fades to the help screen; going back fades to the
 * main menu.
 */
#include "Classes/Layer/AboutMenuLayer.h"

#include "Classes/Layer/HelpLayer.h"
#include "Classes/Layer/MainMenu.h"

namespace tessarine {

bool AboutMenuLayer::init() {
    if (!MenuScreen::init()) {
        return false;
    }
    addStretchedHeader("about_title.png");
    addChild(makePicture(
        "title.png", [](SceneNode* title) { title->setScale(0.7F); }, fromCentre(0, 100)));

    auto* howToPlay = makeButton({"howtoplay_button.png"}, _SET_SCALE_TO_NODE, [] {
        playClick();
        fadeTo(HelpLayer::scene);
    });
    // The button sits a scaled 50 below the centre, while the title's offset of 100 puts it above.
    addChild(makeMenu({howToPlay}, size().centre() - engine::Point{0, _SET_SCALE_X(50)}));
    return true;
}

void AboutMenuLayer::goBack() {
    playSound("sound2.mp3");
    fadeTo(MainMenu::scene);
}

}  // namespace tessarine
