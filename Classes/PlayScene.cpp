/*
 * Holds what the scenes of both kinds of game share: the scenery, the dialogs, the restart button,
 * the change of boards and the saving of results. The play layer is found by its tag, and a new
 * board means a new layer. Going forward shrinks the old layer, waits, then steps the level,
 * builds the board and adds the next layer. For results, readRecord fetches the stored values
 * first and saveResult compares the new ones with them.
 */
#include "Classes/PlayScene.h"

#include "Classes/AlertBuyHint.h"
#include "Classes/Navigation.h"
#include "Classes/PlayLayer.h"
#include "Classes/TopBar.h"
#include "Classes/platform/AniView.h"

namespace tessarine {
namespace {

constexpr int kRestartMenuTag = 1997;
constexpr engine::Seconds kBoardScaleTime = 0.2;
constexpr engine::Seconds kNextBoardDelay = 0.5;

}  // namespace

bool PlayScene::init() {
    if (!Scene::init()) {
        return false;
    }
    _ADJUST_SCALE_SCREEN();
    m_pSettingData = GameSettingData::shareInstance();
    m_pSettingData->init();
    return true;
}

AlertBuyHint* PlayScene::alertBuyHintOf(const PlayScene* scene) {
    return childOf<AlertBuyHint>(scene, LayerTagAlertBuyHint, "%@: not a AlertBuyHint!");
}

// Null when there is no layer under the tag or it is of another type, so callers test the result.
PlayLayer* PlayScene::playLayer() const {
    return dynamic_cast<PlayLayer*>(childByTag(LayerTagGameLayer));
}

PlayLayer* PlayScene::addPlayLayer() {
    PlayLayer* layer = createPlayLayer();
    if (layer) {
        // initGrid reads the board through this manager, so it has to be set first.
        layer->m_pZellManager = m_pZellManager;
        layer->initGrid();
        addChild(layer, 10, LayerTagGameLayer);
    }
    return layer;
}

void PlayScene::addScenery(float levelFontSize, float levelLabelBelowTop) {
    addChild(makeBackground(), 0);
    // Lies behind the background at 0; the level plate and label are at 1, and addPlayLayer puts
    // the board above them at 10.
    AniView::shareInstance()->attachTo(this, -10);

    const engine::Size window = engine::windowSize();
    m_pLevelPlate = kLevelPlate.makePicture();
    m_pLevelLabel = makeLabel("", FontFace::Book, levelFontSize, engine::kWhite,
                              {window.width / 2, window.height - levelLabelBelowTop});
    addChild(m_pLevelPlate, 1);
    addChild(m_pLevelLabel, 1);
}

// A dialog starts hidden and waits in the scene until something makes it visible. Null, from a
// failed creation, is skipped.
void PlayScene::addDialog(Dialog* dialog, LayerTag tag, int z) {
    if (dialog) {
        dialog->setVisible(false);
        addChild(dialog, z, tag);
    }
}

void PlayScene::addBuyHintPopUp(int sceneKind) {
    if (AlertBuyHint* popUp = AlertBuyHint::create()) {
        popUp->m_nSceneKind = sceneKind;
        addDialog(popUp, LayerTagAlertBuyHint);
    }
}

void PlayScene::replaceRestartButton(engine::MenuItem::Callback onTap, int z) {
    // Without this, each call would leave another button in the same place. The first call finds
    // nothing to remove.
    removeChildByTag(kRestartMenuTag);
    m_pRestartItem = kRestartButton.makeButton(std::move(onTap));
    m_pRestartMenu = makeMenu({m_pRestartItem}, kRestartButton.position());
    addChild(m_pRestartMenu, z, kRestartMenuTag);
}

void PlayScene::hideResultDialog() {
    if (SceneNode* dialog = childByTag(LayerTagAlertLayer)) {
        dialog->setVisible(false);
    }
}

// One visible modal dialog is enough to block the board. The rule reflects the moment of the call,
// and initGrid turns touches on again, so it has to be applied anew after a board change.
void PlayScene::applyBoardTouchRule() {
    const bool isBlocked = std::ranges::any_of(children(), [](const SceneNode* child) {
        const auto* dialog = dynamic_cast<const Dialog*>(child);
        return dialog && dialog->isModal() && dialog->isVisible();
    });
    if (PlayLayer* layer = playLayer()) {
        layer->setTouchEnabled(!isBlocked);
    }
}

void PlayScene::goForward() {
    hideResultDialog();
    playClick();
    if (PlayLayer* layer = playLayer()) {
        layer->runAction({engine::scaleTo(kBoardScaleTime, {0, 1})});
    }
    m_bGoForward = true;
    // Runs on the scene, not on the layer, because loadGameLayer removes that layer. The wait of
    // 0.5 seconds outlasts the 0.2 seconds of shrinking.
    runAction({engine::delay(kNextBoardDelay), engine::call([this] { loadGameLayer(); })});
}

void PlayScene::loadGameLayer() {
    // The old layer goes first, since the new one takes the same tag and playLayer must find the
    // new one.
    removeChild(playLayer());
    stepLevel();
    buildBoard();
    if (PlayLayer* layer = addPlayLayer()) {
        layer->setScale(0);
        layer->runAction({engine::scaleTo(kBoardScaleTime, {1, 1})});
    }
}

void PlayScene::replayBoard() {
    removeChild(playLayer());
    buildBoard();
    addPlayLayer();
}

// Must run before saveResult, which takes m_nResultMode as the stored rating and writes to the
// selected level.
void PlayScene::readRecord(int level) {
    // The result dialog's browsing moves the store's selection.
    m_pRegularData->m_nCurLevel = level;
    m_nResultMode = m_pRegularData->rating();
    m_nBest = m_pRegularData->best();
}

// Returns the stars gained over the stored rating, and writes to the store only if there are some.
// Going from 1 star to 3 gives 2; an equal or lower result gives 0.
int PlayScene::saveResult(LevelMode earned) {
    // The old rating is kept for the comparison while the member takes the new one. A second call
    // with the same rating therefore gains nothing.
    const LevelMode stored = std::exchange(m_nResultMode, earned);
    // With no earlier rating there is no best to keep, so this run's moves become it.
    if (stored == LevelMode::None || stored == LevelMode::Check) {
        m_nBest = m_nMoves;
    }
    const int gained = starsOf(earned) - starsOf(stored);
    if (gained <= 0) {
        return 0;
    }
    auto* mode = engine::String::create(toText(earned));
    // -1 means that the store has no entry for this level yet, so one is added; otherwise the best
    // and the rating are both updated.
    if (m_pRegularData->levelNumber() == -1) {
        m_pRegularData->addItem(m_pRegularData->m_nCurLevel, m_nMoves, mode);
    } else {
        m_pRegularData->updateBest(m_nMoves);
        m_pRegularData->updateLevelMode(mode);
    }
    return gained;
}

}  // namespace tessarine
