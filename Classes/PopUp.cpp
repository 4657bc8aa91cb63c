#include "Classes/PopUp.h"

namespace tessarine {

bool PopUp::init() {
    if (!Dialog::init()) {
        return false;
    }
    addChild(makePicture(m_picture, _SET_SCALE_TO_NODE_Y, fromCentre(0, 0)));
    addButtons();
    return true;
}

void PopUp::addCentredButton(const engine::ButtonPictures& pictures, float dy,
                             engine::MenuItem::Callback onTap) {
    addButton(pictures, _SET_SCALE_TO_NODE_Y, fromCentre(0, dy), std::move(onTap));
}

void PopUp::addCloseButton(float x, float dy) {
    auto* menu =
        addButton({"alert_close.png"}, _SET_SCALE_TO_NODE_Y, {x, fromCentre(0, dy).y}, [this] { hide(); });

    // The picture grows with the window's height, so on a narrow window its corner lies outside.
    const float overhang = menu->children().front()->boxInWindow().right() - size().width;
    menu->setPosition(menu->position() - engine::Point{std::max(overhang, 0.0F), 0});
}

}  // namespace tessarine
