// The row of dots that shows which page of the level grid is in view. It takes no taps.
#pragma once

#include "engine/core/Array.h"
#include "engine/scene/MenuItem.h"

namespace tessarine {

class PageController final : public engine::SceneNode {
public:
    static PageController* create() { return engine::create<PageController>(); }

    bool init() override;

    // Set both fields first. The row is centred on the window while the controller stands at the origin.
    void createPoints();
    void changePoint(int page);

    float m_fWidth = 0;  // the gap between two dots, times their number
    int m_nCount = 0;

private:
    engine::Ref<engine::Array<engine::MenuItem>> m_pPoints;
};

}  // namespace tessarine
