// The Challenge's result dialog: the stars earned, the star total and the way to the next free hint. Back
// and next browse the solved levels; next starts a level only when it reaches the saved Challenge level.
#pragma once

#include "Classes/ResultDialog.h"

namespace tessarine {

class AlertLayer final : public ResultDialog {
public:
    static AlertLayer* create() { return engine::create<AlertLayer>(); }

    bool init() override;

    // Also turns a full star bonus into a hint.
    void updateLabel() override;

    int m_nStarCount = 0;  // of the whole Challenge

private:
    void onNext() override;
    void onReplay() override;
    void onBack();

    void browse(int level);
    void showLevel(const char* starsPicture);
    void removeStars();
    void updateStarBonus();

    engine::Sprite* m_pStarsSprite = nullptr;
    engine::Menu* m_pBackMenu = nullptr;
    engine::Menu* m_pShareMenu = nullptr;
    engine::Menu* m_pLeaderboardMenu = nullptr;
    std::string m_sStarTotal;
    std::string m_sBonusCount;
    engine::Label* m_pBonusLabel = nullptr;
    engine::Label* m_pStarTotalLabel = nullptr;
    int m_currentlevel = 0;  // the level shown, 1-based
};

}  // namespace tessarine
