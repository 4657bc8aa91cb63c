/*
 * Runs a board of the ordinary packs, or a time trial when the launcher is the time-trial menu.
 * addLayer settles the mode first, since nearly everything after it branches on it: a pack level
 * reads and saves its record through updateData, while a trial starts a countdown through
 * startRun. Each second sceneTick shows the time left and at zero calls endRun, which files a
 * record and opens the result dialog. The manager's level counts from 0 here, so 1 is added
 * wherever a level is shown or a record is read.
 */
#include "Classes/GameSceneFree.h"

#include <cstdio>

#include "Classes/AlertLayerFree.h"
#include "Classes/AlertUnlockChallenge.h"
#include "Classes/GameLayerFree.h"
#include "Classes/Layer/LevelSelectLayer.h"
#include "Classes/Layer/TimeTrialMenuLayer.h"
#include "Classes/Navigation.h"
#include "Classes/TopBar.h"
#include "Classes/model/LevelCatalogue.h"
#include "Classes/platform/AppActivity.h"

namespace tessarine {
namespace {

constexpr const char* kCountdown = "countdown";

// Eleven seconds or more are white, 10 to 6 orange, and 5 to 0 red.
engine::Color timerColor(int secondsLeft) {
    if (secondsLeft <= 5) {
        return {255, 0, 0};
    }
    return secondsLeft <= 10 ? engine::Color{255, 60, 0} : engine::kWhite;
}

}  // namespace

GameSceneFree* GameSceneFree::sharedLayer() {
    engine::check(multiLayerSceneFreeInstance != nullptr, "MultiLayerSceneFree not available");
    return multiLayerSceneFreeInstance;
}

GameLayerFree* GameSceneFree::gameLayer() {
    return childOf<GameLayerFree>(sharedLayer(), LayerTagGameLayer, "%@: not a GameLayerFree!",
                                  WhenAbsent::Complain);
}

AlertLayerFree* GameSceneFree::alertLayer() {
    return childOf<AlertLayerFree>(sharedLayer(), LayerTagAlertLayer, "%@: not a AlertLayerFree!");
}

AlertUnlockChallenge* GameSceneFree::alertUnlockChallenge() {
    return childOf<AlertUnlockChallenge>(sharedLayer(), LayerTagAlertUnlockChallenge,
                                         "%@: not a AlertLayerFree!");
}

AlertBuyHint* GameSceneFree::alertBuyHint() {
    return alertBuyHintOf(sharedLayer());
}

GameSceneFree::~GameSceneFree() {
    // A newer scene may have registered itself before this one dies, and its pointer must stay.
    if (multiLayerSceneFreeInstance == this) {
        multiLayerSceneFreeInstance = nullptr;
    }
}

bool GameSceneFree::init() {
    multiLayerSceneFreeInstance = this;
    return PlayScene::init();
}

PlayLayer* GameSceneFree::createPlayLayer() const {
    return GameLayerFree::create();
}

void GameSceneFree::addLayer(int limitSeconds, int /*limitIndex*/) {
    // The cast looks into the launcher itself, so that pointer must be null or still point to a
    // live layer. Null gives an ordinary pack level.
    m_bTimeTrial = dynamic_cast<const TimeTrialMenuLayer*>(m_pLauncherLayer) != nullptr;
    m_nTimeLimit = limitSeconds;
    addChild(makeMenu({kBackButton.makeButton([this] { backHome(); }, _SET_SCALE_TO_NODE_Y)},
                      kBackButton.position()),
             1);

    // A trial is opened with the record store in place of a pack's store, so there is no level
    // record to read.
    if (!m_bTimeTrial) {
        updateData();
    }
    addPlayLayer();
    const float fontSize = _SET_SCALE_FONT_SIZE_FREE(10);
    addScenery(fontSize, _SET_SCALE_X(50));

    addDialog(AlertLayerFree::create(), LayerTagAlertLayer);
    addDialog(AlertUnlockChallenge::create(), LayerTagAlertUnlockChallenge, 12);
    addBuyHintPopUp(1);
    updateMenu();

    if (m_bTimeTrial) {
        addTimerLabel(fontSize);
        // The run starts last, because its ticks write to the timer label and to the restart
        // button that updateMenu sets up.
        startRun();
    }
}

void GameSceneFree::updateData() {
    readRecord(m_pZellManager->m_nCurrentLevel + 1);
    if (m_nMoves != 0) {
        // There are two ratings here: Star for no extra moves and Check for any other count.
        saveResult(extraMoves() == 0 ? LevelMode::Star : LevelMode::Check);
    }
}

void GameSceneFree::updateMenu() {
    const int level = m_pZellManager->m_nCurrentLevel + 1;
    // In a trial next() counts m_nLevel up by itself, so the manager's index must not overwrite
    // it.
    if (!m_bTimeTrial) {
        m_nLevel = level;
    }
    m_pLevelLabel->setText(engine::format(m_bTimeTrial ? "BOARD %d" : "LVL %d",
                                          shownLevelNumber(m_pZellManager->m_nPackIndex, level)));
    replaceRestartButton([this] { playAgain(); }, 1);
}

void GameSceneFree::next() {
    if (m_bTimeTrial) {
        ++m_nLevel;
        // Only the schedule is renewed. The time left and the solved count carry over to the next
        // board.
        restartCountdown();
    }
    goForward();
}

// The last level is followed by the first.
void GameSceneFree::stepLevel() {
    int& index = m_pZellManager->m_nCurrentLevel;
    if (index == kLevelsPerPack - 1) {
        // Going forward, the step below turns -1 into 0, the first level.
        index = -1;
    }
    index += m_bGoForward ? 1 : -1;

    if (!m_bTimeTrial) {
        std::printf("m_pRegularData->m_nCurLevel %i\n", index + 1);
        // Cleared first, or updateData would save the old board's moves under the new level.
        m_nMoves = 0;
        updateData();
    }
    updateMenu();
}

void GameSceneFree::refresh() {
    logGA("Refresh Free");
    if (m_bTimeTrial) {
        startRun();
    }
    hideResultDialog();
    updateMenu();
    replayBoard();
}

// The clock and the solved count are left alone, so in a trial a restarted board costs the time
// already spent on it.
void GameSceneFree::playAgain() {
    hideResultDialog();
    updateMenu();
    buildBoard();
    if (PlayLayer* layer = playLayer()) {
        layer->initGrid();
    }
}

void GameSceneFree::backHome() {
    playClick();
    fadeTo([this] {
        // The trial's menu gets back the size of the board now in play, and the level list gets
        // the same manager, with its pack already loaded.
        return m_bTimeTrial ? TimeTrialMenuLayer::scene(boardColumns())
                            : LevelSelectLayer::scene(m_pZellManager);
    });
}

void GameSceneFree::keyBackClicked() {
    engine::log("GameScene : keyBack Clicked!");
    backHome();
}

void GameSceneFree::addTimerLabel(float fontSize) {
    const engine::Size window = engine::windowSize();
    // The text 0:00 serves only to measure the label. It is then blanked and stays so until the
    // first tick.
    m_pTimerLabel = makeLabel("0:00", FontFace::Light, fontSize, engine::kWhite, {});
    m_pTimerLabel->setAnchor({0, 0});
    const engine::Size text = m_pTimerLabel->size();
    m_pTimerLabel->setText("");

    // On a squat window the timer's place is taken by the hint button, and it moves down below that.
    const float belowHintButton = kHintButton.bounds().bottom() - text.height;
    m_pTimerLabel->setPosition(
        {window.width - _SET_SCALE_X(140), std::min(0.9F * window.height, belowHintButton)});

    // White figures need something darker than the background to stand on.
    auto* plate = engine::Sprite::create("timer_plate.png");
    plate->setSize({text.width * 1.35F, text.height});
    // The label is anchored at its lower left corner, so half the text's size is added to centre
    // the plate on it.
    plate->setPosition(m_pTimerLabel->position() + text.centre());
    addChild(plate, 1);
    addChild(m_pTimerLabel, 1);
}

const TimeTrialLimit* GameSceneFree::recordedLimit() const {
    // The run's limit must equal a table entry to the second; any other limit, or a missing record
    // store, means that no record is kept.
    const auto* limit = std::ranges::find(kTimeTrialLimits, m_nTimeLimit, &TimeTrialLimit::seconds);
    return m_pTimeTrialData && limit != kTimeTrialLimits.end() ? limit : nullptr;
}

// For the board size that the store has selected.
int GameSceneFree::storedRecord() const {
    const TimeTrialLimit* limit = recordedLimit();
    // The table entry holds pointers to the store's member functions, one pair for each limit, so
    // this call reads the count that belongs to the run's limit.
    return limit ? (m_pTimeTrialData->*limit->count)() : 0;
}

void GameSceneFree::startRun() {
    m_nTimeLeft = m_nTimeLimit;
    m_nSolvedCount = 0;
    m_nRecord = storedRecord();
    restartCountdown();
}

void GameSceneFree::restartCountdown() {
    schedule(kCountdown, 1.0, [this] { sceneTick(); });
}

bool GameSceneFree::isClockRunning() const {
    return isScheduled(kCountdown);
}

void GameSceneFree::sceneTick() {
    // The time is shown before it is counted down, so a limit of 60 gives 1:00 on the first tick
    // and 0:00 on the sixty-first. A value of 125 reads 2:05.
    m_pTimerLabel->setText(engine::format("%d:%02d", m_nTimeLeft / 60, m_nTimeLeft % 60));
    m_pTimerLabel->setColor(timerColor(m_nTimeLeft));
    // At zero the board can no longer be restarted; a tick with time left enables the button
    // again.
    m_pRestartItem->setEnabled(m_nTimeLeft != 0);
    if (m_nTimeLeft == 0) {
        endRun();
    }
    --m_nTimeLeft;
}

void GameSceneFree::endRun() {
    // Stopped before the dialog opens, so isClockRunning already answers false by then.
    unschedule(kCountdown);
    m_nTimeLeft = m_nTimeLimit;

    // A record is filed under the size of the last board, which need not be the size chosen in the menu.
    if (const TimeTrialLimit* limit = recordedLimit(); limit && m_nSolvedCount > m_nRecord) {
        m_pTimeTrialData->updateBoardSize(boardColumns());
        // m_nRecord was read for the size selected at the start. With 4 there, 6 boards solved and
        // 7 stored for the last board's size, the mark rises to 7 and nothing is written; with 5
        // stored, the 6 is filed.
        m_nRecord = std::max(m_nRecord, storedRecord());
        if (m_nSolvedCount > m_nRecord) {
            (m_pTimeTrialData->*limit->updateCount)(m_nSolvedCount, boardColumns());
        }
    }
    if (AlertLayerFree* dialog = alertLayer()) {
        // m_nRecord is deliberately not raised after a record is filed, since this comparison
        // still needs the old mark.
        dialog->m_nResult = m_nSolvedCount > m_nRecord ? AlertResultNewRecord : AlertResultTimeUp;
        dialog->show();
    }
}

}  // namespace tessarine
