/*
 * Provides the backdrop of the level list: background, back button, page dots and the pack's
 * heading. init adds what does not depend on the pack, and updateTitle adds the rest once the
 * title is known.
 */
#include "Classes/Layer/LevelSelectBGLayer.h"

#include "Classes/Layer/LevelpackMenuLayer.h"
#include "Classes/Layer/MainMenu.h"
#include "Classes/Layer/TitlePictures.h"
#include "engine/core/Log.h"

namespace tessarine {

bool LevelSelectBGLayer::init() {
    if (!MenuScreen::init()) {
        return false;
    }
    addBackButton();
    addChild(makeBackground());
    return true;
}

// Meant for one call per layer, as each call adds another page controller and heading.
void LevelSelectBGLayer::updateTitle(const std::string& packTitle) {
    // The title also decides where goBack leads: the Challenge returns to the main menu, other
    // packs to the pack menu.
    m_bChallenge = packTitle == "Challenge";

    m_pPageController = PageController::create();
    m_pPageController->m_fWidth = size().width / 3;
    m_pPageController->m_nCount = kPageCount;
    m_pPageController->createPoints();
    m_pPageController->changePoint(0);
    m_pPageController->setPosition({0, -size().height / 3});
    addChild(m_pPageController, 10);

    addHeading(packTitlePicture(packTitle), 1);
}

void LevelSelectBGLayer::onBackKey() {
    engine::log("LevelSelectBGLayer keyBack Press!");
    goBack();
}

void LevelSelectBGLayer::goBack() {
    playClick();
    fadeTo(m_bChallenge ? MainMenu::scene : LevelpackMenuLayer::scene);
}

}  // namespace tessarine
