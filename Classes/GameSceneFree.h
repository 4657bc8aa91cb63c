// The scene of the six packs other than the Challenge. Opened by the time-trial menu, it runs against the
// clock instead: solved boards are counted, not rated, and follow one another until the time is up.
#pragma once

#include "Classes/PlayScene.h"
#include "Classes/model/TimeTrialData.h"

namespace tessarine {

class AlertLayerFree;
class AlertUnlockChallenge;
class GameLayerFree;

class GameSceneFree final : public PlayScene {
public:
    static GameSceneFree* create() { return engine::create<GameSceneFree>(); }

    // The live pack scene and its children; null when there is none.
    static GameSceneFree* sharedLayer();
    static GameLayerFree* gameLayer();
    static AlertLayerFree* alertLayer();
    static AlertUnlockChallenge* alertUnlockChallenge();
    static AlertBuyHint* alertBuyHint();

    ~GameSceneFree() override;
    bool init() override;

    // The opener first sets the manager (with its board built), the launcher, and the pack's store or, for
    // a time trial, the record store.
    void addLayer(int limitSeconds, int limitIndex);

    // Reads the current level's record and, when m_nMoves holds a solve, rates and saves it.
    void updateData();
    void updateMenu();

    void next();

    // The same board again: on a new play layer and with a new run's clock, or on the layer as it is.
    void refresh();
    void playAgain();

    void backHome();
    void keyBackClicked() override;

    bool isClockRunning() const;

    int m_nTimeLimit = 0;  // seconds
    TimeTrialData* m_pTimeTrialData = nullptr;
    bool m_bTimeTrial = false;
    int m_nSolvedCount = 0;

private:
    PlayLayer* createPlayLayer() const override;
    void buildBoard() override { m_pZellManager->initGridFree(); }
    void stepLevel() override;

    int boardColumns() const { return m_pZellManager->m_pGrid->m_pLevelInfo->getGridNumber(); }

    // Null when there is no record to keep for this run.
    const TimeTrialLimit* recordedLimit() const;
    int storedRecord() const;

    void addTimerLabel(float fontSize);
    void startRun();
    void restartCountdown();
    void sceneTick();
    void endRun();

    static inline GameSceneFree* multiLayerSceneFreeInstance = nullptr;

    int m_nTimeLeft = 0;
    engine::Label* m_pTimerLabel = nullptr;
    int m_nRecord = 0;  // the solved count to beat
};

}  // namespace tessarine
