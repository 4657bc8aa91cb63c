/*
 * Runs the Challenge from the choice of a level to the saving of a solve. open creates the scene
 * inside a fade; preInit then loads the levels, settles which one to play, builds its board and
 * adds the play layer and the dialogs. The scene, the manager and the store each hold the level,
 * counted from 1; stepLevel moves the manager's copy and updateMenu copies that back to the scene.
 * m_nMoves links play to saving: when it is not zero, updateData takes it as a solve of the
 * current level.
 */
#include "Classes/GameScene.h"

#include <cstdio>

#include "Classes/AlertBridge.h"
#include "Classes/AlertLayer.h"
#include "Classes/AlertResize.h"
#include "Classes/AlertUseHint.h"
#include "Classes/AlertWin.h"
#include "Classes/GameLayer.h"
#include "Classes/Layer/LevelSelectLayer.h"
#include "Classes/Layer/MainMenu.h"
#include "Classes/Navigation.h"
#include "Classes/TopBar.h"
#include "Classes/model/LevelCatalogue.h"
#include "Classes/platform/AppActivity.h"

namespace tessarine {
namespace {

constexpr int kFirstBridgeLevel = 11;

// No extra moves earn Star, one or two earn TwoStars, and any other number, such as 3, earns
// Check.
LevelMode ratingFor(int extraMoves) {
    if (extraMoves == 0) {
        return LevelMode::Star;
    }
    return extraMoves == 1 || extraMoves == 2 ? LevelMode::TwoStars : LevelMode::Check;
}

void show(Dialog* guide) {
    if (guide) {
        guide->setVisible(true);
    }
}

}  // namespace

void GameScene::open(int level, const engine::Layer* launcher) {
    fadeTo([level, launcher] {
        GameScene* scene = create();
        if (scene) {
            scene->m_pLauncherLayer = launcher;
            scene->preInit(level);
        }
        return scene;
    });
}

GameScene* GameScene::sharedLayer() {
    engine::check(multiLayerSceneInstance != nullptr, "MultiLayerScene not available");
    return multiLayerSceneInstance;
}

GameLayer* GameScene::gameLayer() {
    return childOf<GameLayer>(sharedLayer(), LayerTagGameLayer, "%@: not a GameLayer!", WhenAbsent::Complain);
}

AlertLayer* GameScene::alertLayer() {
    return childOf<AlertLayer>(sharedLayer(), LayerTagAlertLayer, "%@: not a AlertLayer!");
}

AlertBridge* GameScene::alertBridge() {
    return childOf<AlertBridge>(sharedLayer(), LayerTagAlertBridge, "%@: not a AlertBridge!");
}

AlertResize* GameScene::alertResize() {
    return childOf<AlertResize>(sharedLayer(), LayerTagAlertResize, "%@: not a AlertResize!");
}

AlertWin* GameScene::alertWin() {
    return childOf<AlertWin>(sharedLayer(), LayerTagAlertWin, "%@: not a AlertWin!");
}

AlertBuyHint* GameScene::alertBuyHint() {
    return alertBuyHintOf(sharedLayer());
}

AlertUseHint* GameScene::alertUseHint() {
    return childOf<AlertUseHint>(sharedLayer(), LayerTagAlertUseHint, "%@: not a LayerTagAlertUseHint!");
}

GameScene::~GameScene() {
    // During a fade the next scene may already have registered itself in init, so a dying scene
    // clears the pointer only while it is still its own.
    if (multiLayerSceneInstance == this) {
        multiLayerSceneInstance = nullptr;
    }
}

bool GameScene::init() {
    multiLayerSceneInstance = this;
    // The match is exact and for portrait only: a window of 2048 by 1536 does not count.
    m_bIsIpad =
        engine::windowSize() == engine::Size{1536, 2048} || engine::windowSize() == engine::Size{768, 1024};
    if (m_bIsIpad) {
        std::puts("Is Ipad");
    }
    return PlayScene::init();
}

void GameScene::preInit(int level) {
    engine::log("PreInit");
    std::printf("Load preInit\n");

    m_pZellManager = engine::makeRef<ZellManager>();
    m_pZellManager->m_nPackIndex = packIndex(PackChallenge);
    m_pZellManager->readData(PackChallenge);
    m_pZellManager->m_sPackTitle = "Challenge";
    m_pZellManager->m_pSectionTitles =
        makeTitleList({"5x5 - easy", "6x6", "7x7 - medium", "8x8", "9x9 - hard"});
    m_pZellManager->loadPlistdata();
    m_pRegularData = m_pZellManager->challengeStore();

    // A negative level, such as kSavedLevel, means the saved one; 0 becomes 1, and a number past
    // the end becomes the last level. The store must be set by now, because selectLevel writes to
    // it, and the level must be selected before buildBoard.
    selectLevel(std::clamp(level >= 0 ? level : getCurrentLevel(), 1, kLevelsPerPack));
    std::printf("Current Level %i\n", m_nLevel);
    buildBoard();
    addLayer(0, -1);
    engine::log("End PreInit");
}

int GameScene::getCurrentLevel() const {
    // saveSolve passes on the solved level plus one, which after the last level is one past the
    // end, hence the cap.
    return std::min(m_pSettingData->m_nChallengeLevel, kLevelsPerPack);
}

// The three copies have to agree, since the record, the board and the label each start from a
// different one.
void GameScene::selectLevel(int level) {
    m_nLevel = level;
    m_pZellManager->m_nCurrentLevel = level;
    m_pRegularData->m_nCurLevel = level;
}

PlayLayer* GameScene::createPlayLayer() const {
    return GameLayer::create();
}

// The Challenge has no time limit, so it takes the pack scene's arguments only to ignore them.
void GameScene::addLayer(int /*limitSeconds*/, int /*limitIndex*/) {
    updateData();
    addPlayLayer();
    addScenery(_SET_SCALE_FONT_SIZE_FREE(8), _SET_SCALE_Y(50));

    addDialog(AlertLayer::create(), LayerTagAlertLayer);
    addDialog(AlertBridge::create(), LayerTagAlertBridge);
    addDialog(AlertWin::create(), LayerTagAlertWin);
    addBuyHintPopUp(0);
    addDialog(AlertResize::create(), LayerTagAlertResize);
    addDialog(AlertUseHint::create(), LayerTagAlertUseHint);
    // The guides are looked up by tag among the scene's children, so this must follow the
    // addDialog calls above.
    showDueGuides(m_bIsIpad);

    updateMenu();
}

// Each guide comes once in the life of an installation.
void GameScene::showDueGuides(bool skipsResizeGuide) {
    if (m_nLevel == kFirstBridgeLevel && !m_pSettingData->m_bShowGuideBridge) {
        show(alertBridge());
        m_pSettingData->updateShowGuideBridge(true);
    }
    if (m_nLevel == kFirstLargeBoardLevel && !m_pSettingData->m_bShowGuideResize) {
        if (!skipsResizeGuide) {
            show(alertResize());
        }
        // The flag is set even when the guide was skipped, so a skipped guide counts as given and
        // does not come up later.
        m_pSettingData->updateShowGuideResize(true);
    }
    if (m_nLevel == 1 && !m_pSettingData->m_bShowGuideHint) {
        show(alertUseHint());
        m_pSettingData->updateShowGuideHint(true);
    }
}

void GameScene::updateMenu() {
    m_nLevel = m_pZellManager->m_nCurrentLevel;

    // The back menu is made anew on each call; without this removal a second one would lie on top
    // of the first.
    removeChild(m_pBackMenu);
    m_pBackItem = kBackButton.makeButton([this] { backHome(); });
    m_pBackMenu = makeMenu({m_pBackItem}, kBackButton.position());
    addChild(m_pBackMenu, 0);
    replaceRestartButton([this] { refresh(); }, 10);

    m_pLevelLabel->setText(engine::format("LVL %d/150", m_nLevel));
}

void GameScene::updateData() {
    std::puts("call update data");
    readRecord(m_pZellManager->m_nCurrentLevel);
    logLevel(std::to_string(m_nLevel).c_str());
    if (m_nMoves != 0) {
        saveSolve();
    }
}

// Rates the solve in m_nMoves and files it. The old rating and the lack of a record are noted
// first, because saveResult may change both.
void GameScene::saveSolve() {
    const LevelMode stored = m_nResultMode;
    const bool isFirstSolve = m_pRegularData->levelNumber() == -1;
    if (stored == LevelMode::None) {
        std::printf(isFirstSolve ? "addItem %i\n" : "addItem has not m_nlevel %i\n", m_nLevel);
    }

    const int gainedStars = saveResult(ratingFor(extraMoves()));
    if (isFirstSolve) {
        // Only a first solve moves the saved level: replaying level 3 after reaching 40 must not
        // set the player back to 4.
        m_pSettingData->changeCurrentLevel(m_nLevel + 1);
    }
    // Two stars span two move counts, so here the best can fall while the rating stays.
    if (stored == LevelMode::TwoStars && extraMoves() == 1) {
        // One extra move is the low end of the two-star span, so this lowers a best of two extra
        // or writes the same number again.
        m_pRegularData->updateBest(m_nMoves);
    }
    if (GameLayer* layer = gainedStars > 0 ? gameLayer() : nullptr) {
        layer->addStarBonus(gainedStars);
    }
}

void GameScene::next() {
    // The manager's level has not moved yet. The scene's number runs ahead so that showDueGuides
    // tests the coming level, and updateMenu later takes the number from the manager again.
    ++m_nLevel;
    showDueGuides(false);
    goForward();
}

// The last level is followed by the first, and an unsolved level by itself.
void GameScene::stepLevel() {
    int& level = m_pZellManager->m_nCurrentLevel;
    if (level == kLevelsPerPack) {
        level = -1;
    }
    if (!m_bGoForward) {
        --level;
    } else if (checkIsAvaiableNextStage()) {
        // With a record for level 12 the step leads to 13; without one the level stays 12.
        ++level;
    }
    // After the last level the number is -1 or 0 at this point, and both become 1.
    level = std::max(level, 1);

    // Cleared before updateData, which would otherwise save the finished board's moves under the
    // new level.
    m_nMoves = 0;
    updateData();
    updateMenu();
}

// Besides answering, this points the scene at the current pack's store and the store at the
// manager's level.
bool GameScene::checkIsAvaiableNextStage() {
    m_pRegularData = m_pZellManager->packStore();
    m_pRegularData->m_nCurLevel = m_pZellManager->m_nCurrentLevel;
    return m_pRegularData->levelData() != nullptr;
}

void GameScene::refresh() {
    hideResultDialog();
    updateMenu();
    replayBoard();
}

void GameScene::backHome() {
    fadeTo([this] { return LevelSelectLayer::scene(m_pZellManager); });
}

void GameScene::keyBackClicked() {
    engine::log("GameScene : keyBack Clicked!");
    playClick();
    fadeTo(MainMenu::scene);
}

}  // namespace tessarine
