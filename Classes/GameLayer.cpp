/*
 * Adds the Challenge's own rules to the shared play layer: cell size, walls, the stored star bonus
 * and what follows a solved board. onSolved either ends the Challenge or finishes the board,
 * updates the scene and shows the result dialog, which in turn calls back here to spend the star
 * bonus.
 */
#include "Classes/GameLayer.h"

#include <cstdio>

#include "Classes/AlertBuyHint.h"
#include "Classes/AlertLayer.h"
#include "Classes/AlertWin.h"
#include "Classes/GameScene.h"
#include "Classes/Navigation.h"
#include "Classes/model/LevelCatalogue.h"
#include "Classes/model/StoredNumber.h"

namespace tessarine {
namespace {

constexpr StoredNumber kStarBonus{.key = "starbonus"};

// A dialog that does not exist counts as not up, so callers need no null check.
bool isUp(const Dialog* dialog) {
    return dialog && dialog->isVisible();
}

// The last level is neither rated nor saved, and its status check runs on.
void endChallenge(GameScene& scene) {
    AlertWin* popUp = GameScene::alertWin();
    // m_bWinShown limits the sound and the pop-up to one showing per scene; visibility alone would
    // let them return once the pop-up was hidden.
    if (popUp && !popUp->isVisible() && !scene.m_bWinShown) {
        playSound("finish.wav");
        popUp->setVisible(true);
        scene.m_bWinShown = true;
        std::puts("call stop");
    }
}

}  // namespace

bool GameLayer::init() {
    if (!PlayLayer::init()) {
        return false;
    }
    m_bWindow640x1136 = size() == engine::Size{640, 1136};
    m_bWindow640x960 = size() == engine::Size{640, 960};
    std::printf("Hints %i \n", m_nHints);
    m_pMovesLabel->setText("MOVES: ");
    return true;
}

PlayScene* GameLayer::liveScene() const {
    return GameScene::sharedLayer();
}

PlayLayer::CellSize GameLayer::cellSize() const {
    const bool hasSmallDots = (m_bWindow640x1136 || m_bWindow640x960) &&
                              m_pZellManager->m_nCurrentLevel >= GameScene::kFirstLargeBoardLevel;
    const auto scaled = hasSmallDots ? _SET_SCALE_BALL_LV60 : _SET_SCALE_BALL;
    // Edge and picture scale use the same function, so dots and cells shrink together.
    return {scaled(105), scaled(1)};
}

bool GameLayer::isWallNode(const Node* cell) const {
    return std::ranges::any_of(
        *m_pTracks, [cell](const ZellTrack* track) { return track->isWall() && track->hasDotAt(cell); });
}

bool GameLayer::beginDrag(Node* cell) {
    // Refused before the board hears of the touch, so a wall's track is left as it is.
    if (isWallNode(cell)) {
        return false;
    }
    board().touchBegan(cell);
    return true;
}

bool GameLayer::acceptsHintTap() const {
    // The buy-hint pop-up is not modal and leaves the board live, so a further hint tap has to be
    // refused here.
    return !isUp(GameScene::alertLayer()) && !isUp(GameScene::alertBuyHint());
}

int GameLayer::getStarBonus() const {
    return kStarBonus.read(m_pGameLayerData);
}

bool GameLayer::addStarBonus(int stars) {
    // `stars` may be negative, as when a hint is paid for. The sum is made in long long so that it
    // cannot overflow int.
    kStarBonus.write(m_pGameLayerData, static_cast<long long>(getStarBonus()) + stars);
    return save();
}

void GameLayer::onSolved() {
    GameScene* scene = GameScene::sharedLayer();
    if (!scene) {
        return;
    }
    std::printf("scene->m_nLevel %i\n", scene->m_nLevel);
    if (scene->m_nLevel >= kLevelsPerPack) {
        endChallenge(*scene);
        return;
    }

    finishBoard(*scene);
    scene->updateData();
    scene->updateMenu();
    if (AlertLayer* dialog = GameScene::alertLayer()) {
        dialog->setResult(scene->m_nResultMode);
        // Read after updateData(), and set before show() along with the result.
        dialog->m_nStarCount = m_pZellManager->challengeStore()->starCount();
        dialog->show();
    }
}

}  // namespace tessarine
