/*
 * Makes the sprites, buttons, menus and labels of the screens and works out where they go.
 * Positions are in window points with y upwards, and the functions that take offsets scale them
 * from design units first. Pictures and buttons are scaled by the Fit that the caller chooses.
 */
#include "Classes/Widgets.h"

#include "Classes/model/LevelCatalogue.h"

namespace tessarine {

engine::Point fromCentre(float dx, float dy) {
    return engine::windowSize().centre() + engine::Point{_SET_SCALE_X(dx), _SET_SCALE_Y(dy)};
}

engine::Point belowTopCentre(float dy) {
    return {engine::windowSize().width / 2, engine::windowSize().height - _SET_SCALE_Y(dy)};
}

engine::Point atHeight(double share) {
    return {engine::windowSize().width / 2, static_cast<float>(engine::windowSize().height * share)};
}

engine::Sprite* makePicture(const std::string& fileName, Fit fit, engine::Point position) {
    auto* sprite = engine::Sprite::create(fileName);
    fit(sprite);
    sprite->setPosition(position);
    return sprite;
}

engine::Sprite* makeBackground() {
    auto* background = makePicture("Background.png", _SET_SCALE_TO_NODE_Y, fromCentre(0, 0));
    background->setOpacity(100);
    return background;
}

engine::MenuItem* makeButton(const engine::ButtonPictures& pictures, Fit fit,
                             engine::MenuItem::Callback onTap) {
    auto* item = engine::MenuItem::create(pictures, std::move(onTap));
    fit(item);
    return item;
}

engine::Menu* makeMenu(const std::vector<engine::MenuItem*>& items, engine::Point position) {
    auto* menu = engine::Menu::create(items);
    menu->setPosition(position);
    return menu;
}

engine::Label* makeLabel(const std::string& text, FontFace face, float size, engine::Color color,
                         engine::Point position) {
    // The face is used as an index, so FontFace must keep the order of levelCatalogueFonts; at()
    // throws for an index beyond the table.
    auto* label = engine::Label::create(text, levelCatalogueFonts.at(static_cast<int>(face)), size);
    label->setColor(color);
    label->setPosition(position);
    return label;
}

void addCaption(engine::MenuItem* button, engine::Label* label, int z) {
    constexpr float kSmallestReadableSize = 16;
    // The button must have been fitted already, as its scale counts here. Size 20 on a button at
    // 0.5 shows as 10, so the label is scaled by 1.6; size 40 shows as 20, and max keeps its scale
    // at 1.
    label->setScale(std::max(1.0F, kSmallestReadableSize / (label->fontSize() * button->scale().y)));
    button->addChild(label, z);
}

}  // namespace tessarine
