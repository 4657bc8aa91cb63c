// A group of buttons around one point, the window's centre by default. It follows one finger at a time and
// fires an item when that finger is lifted inside the item on which it came down.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

class Menu final : public Layer {
public:
    static constexpr int kTouchPriority = 0;

    static Menu* create(const std::vector<MenuItem*>& items);

    bool init() override;

    // Centred on the menu's position, first item on top or on the left, `gap` between the scaled edges.
    void alignInColumn(float gap);
    void alignInRow(float gap);

    // Passes the opacity on to the items.
    void setOpacity(int opacity) override;

    TouchRegistration touchRegistration() const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void align(float Size::*extent, Point direction, float gap);
    Ref<MenuItem> releaseItem();

    Ref<MenuItem> m_touchedItem;
};

}  // namespace engine
