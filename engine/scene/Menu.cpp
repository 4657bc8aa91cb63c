/*
 * Lays out buttons around the menu's origin and turns one finger's touches into presses. A touch
 * that begins on an item is claimed and the item is held in m_touchedItem; moves then only toggle
 * its pressed look, and an end or cancel releases it. The move, end and cancel handlers use that
 * item without a null test, so they must follow a successful onTouchBegan.
 */
#include "engine/scene/Menu.h"

namespace engine {
namespace {

bool accepts(const MenuItem& item, const Touch& touch) {
    return item.isEnabled() && item.isShown() && item.boxInWindow().contains(touch.location);
}

}  // namespace

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = engine::create<Menu>();
    for (MenuItem* item : items) {
        menu->addChild(item);
    }
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) {
        return false;
    }
    // At scale 1 this puts the menu's own origin, around which align places the items, on the
    // window's centre.
    setPosition(size().centre());
    setTouchEnabled(true);
    return true;
}

void Menu::alignInColumn(float gap) {
    align(&Size::height, {0, -1}, gap);
}

void Menu::alignInRow(float gap) {
    align(&Size::width, {1, 0}, gap);
}

void Menu::align(float Size::*extent, Point direction, float gap) {
    // Starting at -gap offsets the one gap too many that the loop adds. Heights 40 and 60 with gap
    // 10 give 110, so the edge starts at -55 and a column's items land at y 35 and -25.
    float total = -gap;
    for (const SceneNode* item : children()) {
        total += item->boundingBox().size.*extent + gap;
    }
    float edge = -total / 2;
    for (SceneNode* item : children()) {
        const float length = item->boundingBox().size.*extent;
        item->setPosition(direction * (edge + length / 2));
        edge += length + gap;
    }
}

void Menu::setOpacity(int opacity) {
    Layer::setOpacity(opacity);
    for (SceneNode* item : children()) {
        item->setOpacity(opacity);
    }
}

TouchRegistration Menu::touchRegistration() const {
    return {.isTargeted = true, .priority = kTouchPriority, .swallows = true};
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first still holds an item.
    if (m_touchedItem) {
        return false;
    }
    // The last match is the one drawn on top.
    for (SceneNode* child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child); item && accepts(*item, touch)) {
            m_touchedItem = item;
        }
    }
    if (!m_touchedItem) {
        return false;
    }
    m_touchedItem->setPressed(true);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    m_touchedItem->setPressed(accepts(*m_touchedItem, touch));
}

void Menu::onTouchEnded(const Touch& touch) {
    // The release empties m_touchedItem before the callback runs, and the local Ref keeps the item
    // alive if the callback removes it.
    if (const auto item = releaseItem(); accepts(*item, touch)) {
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    releaseItem();
}

Ref<MenuItem> Menu::releaseItem() {
    m_touchedItem->setPressed(false);
    return std::exchange(m_touchedItem, nullptr);
}

}  // namespace engine
