/*
 * Shows the current page by disabling one menu item in a row. The disabled state supplies the
 * highlighted picture, so no separate sprite is needed. createPoints fills the array that
 * changePoint walks.
 */
#include "Classes/Layer/PageController.h"

#include "engine/scene/Menu.h"

namespace tessarine {

bool PageController::init() {
    m_pPoints = engine::makeRef<engine::Array<engine::MenuItem>>();
    return SceneNode::init();
}

void PageController::createPoints() {
    auto* menu = engine::Menu::create({});
    for (int i = 0; i < m_nCount; ++i) {
        auto* dot = engine::MenuItem::create(
            {.normal = "page_identifier_normal.png", .disabled = "page_identifier_selected.png"}, [] {});
        dot->setScale(0.9F);
        m_pPoints->add(dot);
        menu->addChild(dot);
    }
    // The width is shared out by count: 200 over five dots spaces them 40 apart.
    menu->alignInRow(m_fWidth / static_cast<float>(m_nCount));
    // Touch is off for the whole menu, so the enabled state serves only as a picture switch.
    menu->setTouchEnabled(false);
    addChild(menu);
}

// The page in view is the one dot that is disabled.
void PageController::changePoint(int page) {
    for (int i = 0; i < m_pPoints->size(); ++i) {
        m_pPoints->at(i)->setEnabled(i != page);
    }
}

}  // namespace tessarine
