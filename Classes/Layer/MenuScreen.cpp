/*
 * Gives menu screens their shared setup, scene and header controls. A derived init calls this one
 * first and then adds its own header, whose button leads to the derived goBack.
 */
#include "Classes/Layer/MenuScreen.h"

#include "Classes/platform/AniView.h"

namespace tessarine {

bool MenuScreen::init() {
    if (!Layer::init()) {
        return false;
    }
    _ADJUST_SCALE_SCREEN();
    setBackKeyEnabled(true);
    return true;
}

// The layer sits at 10, which leaves room for a caller to slip a background in between.
engine::Scene* MenuScreen::sceneAround(engine::Layer* layer, int backdropZ) {
    auto* scene = engine::Scene::create();
    AniView::shareInstance()->attachTo(scene, backdropZ);
    scene->addChild(layer, 10);
    return scene;
}

void MenuScreen::addBackButton() {
    // goBack is virtual, so the button and the default back key take the same route.
    auto* button = makeButton({"back_button.png", "back_button_selected.png"}, _SET_SCALE_TO_NODE_Y,
                              [this] { goBack(); });
    addChild(makeMenu({button}, {_SET_SCALE_X(100), belowTopCentre(150).y}));
}

void MenuScreen::addHeading(const std::string& picture, int z) {
    addChild(makePicture(picture, _SET_SCALE_TO_NODE_Y, belowTopCentre(150)), z);
}

void MenuScreen::addStretchedHeader(const std::string& headingPicture) {
    auto* button =
        makeButton({"left_button.png", "left_button_selected.png"}, _SET_SCALE_TO_NODE, [this] { goBack(); });
    // The same inset of 60 horizontal units from the left and from the top keeps the button's
    // distance to both edges equal.
    addChild(makeMenu({button}, {_SET_SCALE_X(60), size().height - _SET_SCALE_X(60)}));
    addChild(makePicture(headingPicture, _SET_SCALE_TO_NODE, atHeight(2.5 / 3)));
}

}  // namespace tessarine
