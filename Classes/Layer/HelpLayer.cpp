/*
 * Shows the instructions as a single picture under a header; going back fades to the about screen.
 */
#include "Classes/Layer/HelpLayer.h"

#include "Classes/Layer/AboutMenuLayer.h"

namespace tessarine {

bool HelpLayer::init() {
    if (!MenuScreen::init()) {
        return false;
    }
    addStretchedHeader("help_title.png");
    addChild(makePicture("help_text.png", _SET_SCALE_TO_NODE, fromCentre(0, -60)), 3);
    return true;
}

void HelpLayer::goBack() {
    playSound("sound2.mp3");
    fadeTo(AboutMenuLayer::scene);
}

}  // namespace tessarine
