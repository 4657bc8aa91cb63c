// The time-trial menu: the records of one board size, and a button for each length of run. The size only
// selects the records; the boards always come from the Regular pack. No live screen leads here.
#pragma once

#include "Classes/Layer/MenuScreen.h"
#include "Classes/model/TimeTrialData.h"
#include "Classes/model/ZellManager.h"

namespace tessarine {

class TimeTrialMenuLayer final : public MenuScreen {
public:
    static constexpr int kSmallestBoard = 5;
    static constexpr int kLargestBoard = 10;

    static TimeTrialMenuLayer* create() { return engine::create<TimeTrialMenuLayer>(); }

    // A size of 0 stands for the smallest.
    static engine::Scene* scene(int boardSize);

    bool init() override;

private:
    void goBack() override;
    void readRecords();
    void updateMenu();
    engine::MenuItem* makeTimeButton(const char* picture, int bestCount, int limitIndex);
    void startGame(int limitSeconds, int index);

    int m_nBoardSize = 0;
    int m_nHalfCount = 0;
    int m_nOneCount = 0;
    int m_nTwoCount = 0;
    int m_nFourCount = 0;
    engine::Ref<ZellManager> m_pZellManager;
    TimeTrialData* m_pTimeTrialData = nullptr;  // null while the records cannot be read
};

}  // namespace tessarine
