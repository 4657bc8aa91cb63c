/*
 * Sorts the dialog's width into a layout row, turns a level's rating into a result code, and
 * builds and fades in the pieces that the result dialogs have in common. init must run before
 * widthBucket, which reads the flags that it sets. The add functions are for the derived dialogs
 * to build themselves with, and the two buttons reach them through onNext and onReplay.
 */
#include "Classes/ResultDialog.h"

#include <algorithm>
#include <array>

namespace tessarine {

bool ResultDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    const auto isWidthIn = [width = size().width](float from, float below) {
        return width >= from && width < below;
    };
    m_bWidthBelow540 = isWidthIn(0, 540);
    m_bWidth540 = isWidthIn(540, 600);
    m_bWidth600 = isWidthIn(600, 720);
    m_bWidth720 = isWidthIn(720, 768);
    m_bWidth768 = isWidthIn(768, 800);
    m_bWidth800 = isWidthIn(800, 1080);
    m_bWidth1080 = isWidthIn(1080, 1200);
    m_bWidth1200 = isWidthIn(1200, 1600);
    return true;
}

// The flags stand in ascending order of width, so the index of the one that is set is the row. A
// width of 750 sets m_bWidth720 and gives 3. With none set, find returns the end, which gives 8,
// the last row.
WidthBucket ResultDialog::widthBucket() const {
    const std::array flags = {m_bWidthBelow540, m_bWidth540, m_bWidth600,  m_bWidth720,
                              m_bWidth768,      m_bWidth800, m_bWidth1080, m_bWidth1200};
    return std::ranges::find(flags, true) - flags.begin();
}

engine::Point ResultDialog::onPanel(float dx, float dy) const {
    // At width 900 this is 1600: in a window 2000 high dy is cut to 0.8 of itself, and in one 1500
    // high it stays whole.
    const float tallestHeight = size().width * 16 / 9;
    return fromCentre(dx, dy * std::min(tallestHeight / size().height, 1.0F));
}

void ResultDialog::setResult(LevelMode rating) {
    switch (rating) {
        case LevelMode::Star:
            m_nResult = AlertResultPerfect;
            break;
        case LevelMode::TwoStars:
            m_nResult = AlertResultTwoStars;
            break;
        case LevelMode::Check:
            m_nResult = AlertResultComplete;
            break;
        case LevelMode::None:
            break;
    }
}

engine::Sprite* ResultDialog::addPanel(const char* fileName) {
    auto* panel = makePicture(fileName, _SET_SCALE_TO_NODE_X, fromCentre(0, 0));
    addChild(panel, 0);
    return panel;
}

engine::Label* ResultDialog::addLabel(float fontSize, engine::Color color, engine::Point centre) {
    auto* label = makeLabel(" ", FontFace::Light, fontSize, color, centre);
    addChild(label, 1);
    return label;
}

void ResultDialog::addNextAndReplay(float nextDx, float replayDx, float dy) {
    m_pNextMenu = addButton({"alert_next.png", "alert_next_pressed.png"}, _SET_SCALE_TO_NODE_X,
                            onPanel(nextDx, dy), [this] { onNext(); });
    m_pReplayMenu = addButton({"alert_replay.png", "alert_replay_pressed.png"}, _SET_SCALE_TO_NODE_X,
                              onPanel(replayDx, dy), [this] { onReplay(); });
}

void ResultDialog::actionInLayer(engine::Label* secondLabel) {
    for (SceneNode* item : std::initializer_list<SceneNode*>{m_pTitleLabel, secondLabel, m_pBoardSprite,
                                                             m_pNextMenu, m_pReplayMenu}) {
        // A piece that the dialog has not made is null and is skipped.
        if (item) {
            item->setOpacity(0);
            item->runAction({engine::fadeTo(0.2, 255)});
        }
    }
}

}  // namespace tessarine
