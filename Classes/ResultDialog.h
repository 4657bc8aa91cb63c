// What the two result dialogs share: the result code, the class of window width that picks their layout
// rows, the title, the next and replay buttons, and the entrance.
#pragma once

#include "Classes/Dialog.h"
#include "Classes/model/LevelMode.h"

namespace tessarine {

enum AlertResult {
    AlertResultPerfect,
    AlertResultTwoStars,
    AlertResultTimeUp,
    AlertResultComplete,
    AlertResultNewRecord,
};

// The row of a layout table: below 540, then from 540, 600, 720, 768, 800, 1080, 1200 and 1600.
using WidthBucket = std::size_t;
inline constexpr WidthBucket kWidthBucketCount = 9;

class ResultDialog : public Dialog {
public:
    bool init() override;

    // LevelMode::None leaves the result as it is.
    void setResult(LevelMode rating);

    // Fills the dialog for the board just solved, and starts the entrance.
    virtual void updateLabel() = 0;

    void show() {
        updateLabel();
        setVisible(true);
    }

    AlertResult m_nResult = AlertResultPerfect;

protected:
    WidthBucket widthBucket() const;

    // Like fromCentre. But the panel grows with the window's width only, so beyond 9:16 dy stops growing too.
    engine::Point onPanel(float dx, float dy) const;

    engine::Sprite* addPanel(const char* fileName);
    engine::Label* addLabel(float fontSize, engine::Color color, engine::Point centre);
    void addNextAndReplay(float nextDx, float replayDx, float dy);

    virtual void onNext() = 0;
    virtual void onReplay() = 0;

    // Fades in the title, the panel, next and replay, and the dialog's own second text.
    void actionInLayer(engine::Label* secondLabel);

    engine::Sprite* m_pBoardSprite = nullptr;
    engine::Menu* m_pNextMenu = nullptr;
    engine::Menu* m_pReplayMenu = nullptr;
    std::string m_sTitle;
    engine::Label* m_pTitleLabel = nullptr;

private:
    // At most one is set; none from 1600 up.
    bool m_bWidthBelow540 = false;
    bool m_bWidth540 = false;
    bool m_bWidth600 = false;
    bool m_bWidth720 = false;
    bool m_bWidth768 = false;
    bool m_bWidth800 = false;
    bool m_bWidth1080 = false;
    bool m_bWidth1200 = false;
};

}  // namespace tessarine
