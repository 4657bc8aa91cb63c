/*
 * Turns the outcome of a pack level or a timed run into a title, a message and the fitting button
 * actions. The labels are placed once at init; updateLabel later composes the texts from the live
 * scene and, for level results, from the play layer's move count. The scene's m_bTimeTrial flag
 * decides what next and replay do. Without a live scene, updateLabel and both handlers do nothing.
 */
#include "Classes/AlertLayerFree.h"

#include "Classes/GameLayerFree.h"
#include "Classes/GameSceneFree.h"
#include "Classes/Navigation.h"
#include "Classes/platform/AppActivity.h"

namespace tessarine {
namespace {

struct Layout {
    float titleSize;
    float messageSize;
    float messageDy;
    float buttonsDy;
};

// Rows follow the order of widthBucket(), which init uses as the index.
constexpr std::array<Layout, kWidthBucketCount> kLayouts = {{
    {.titleSize = 15, .messageSize = 10, .messageDy = -430, .buttonsDy = -430},  // below 540
    {.titleSize = 15, .messageSize = 10, .messageDy = -410, .buttonsDy = -420},  // 540
    {.titleSize = 18, .messageSize = 12, .messageDy = -400, .buttonsDy = -430},  // 600
    {.titleSize = 22, .messageSize = 15, .messageDy = -320, .buttonsDy = -410},  // 720
    {.titleSize = 22, .messageSize = 15, .messageDy = -320, .buttonsDy = -420},  // 768
    {.titleSize = 22, .messageSize = 15, .messageDy = -320, .buttonsDy = -450},  // 800
    {.titleSize = 25, .messageSize = 18, .messageDy = -250, .buttonsDy = -420},  // 1080
    {.titleSize = 25, .messageSize = 18, .messageDy = -240, .buttonsDy = -440},  // 1200
    {.titleSize = 22, .messageSize = 15, .messageDy = -350, .buttonsDy = -440},  // 1600
}};

// Minutes are rounded down: 45 gives "45 seconds", 90 gives "1 minute" and 150 gives "2 minutes".
// The singular covers 60 to 119 seconds.
std::string timeText(int seconds) {
    if (seconds < 60) {
        return engine::format("%d seconds", seconds);
    }
    return engine::format(seconds < 120 ? "%d minute" : "%d minutes", seconds / 60);
}

// Without a play layer the count falls back to 0, so the message can still be composed.
int shownMoveCount() {
    const GameLayerFree* layer = GameSceneFree::gameLayer();
    return layer ? layer->shownMoveCount() : 0;
}

std::string runSummary(const GameSceneFree& scene) {
    // Names the length of the run, not the time spent on the boards. The temporary string from
    // timeText() lives until format() returns, so its c_str() stays valid for the call.
    return engine::format("You solved %d puzzles \n in %s", scene.m_nSolvedCount,
                          timeText(scene.m_nTimeLimit).c_str());
}

}  // namespace

bool AlertLayerFree::init() {
    if (!ResultDialog::init()) {
        return false;
    }
    m_pBoardSprite = addPanel("win_board_free.png");

    const Layout& layout = kLayouts.at(widthBucket());
    m_pTitleLabel = addLabel(_SET_SCALE_FONT_SIZE_FREE(layout.titleSize), {255, 0, 0}, onPanel(0, 50));
    m_pMessageLabel = addLabel(_SET_SCALE_FONT_SIZE_FREE(layout.messageSize), {148, 148, 148},
                               onPanel(0, layout.messageDy));
    m_pMessageLabel->setBox({2 * size().width / 3, 5 * _SET_SCALE_FONT_SIZE_FREE(25)});

    // The box grows with the font, and at the largest sizes would reach up into the title.
    const float overlap = m_pMessageLabel->boundingBox().top() - m_pTitleLabel->boundingBox().bottom();
    // If the message's top is at 300 and the title's bottom at 280, the overlap of 20 moves the
    // message down by 20. A gap gives a negative overlap, which the clamp turns into 0, so the
    // message is never pulled up.
    m_pMessageLabel->setPosition(m_pMessageLabel->position() - engine::Point{0, std::max(overlap, 0.0F)});

    addNextAndReplay(250, -250, layout.buttonsDy);
    return true;
}

void AlertLayerFree::updateLabel() {
    const GameSceneFree* scene = GameSceneFree::sharedLayer();
    if (!scene) {
        return;
    }
    switch (m_nResult) {
        case AlertResultPerfect:
            m_sTitle = "Perfect!";
            m_sMessage = engine::format("You complete the level\n in %d moves", shownMoveCount());
            break;
        case AlertResultComplete:
            m_sTitle = "Level Complete.";
            m_sMessage = engine::format("You complete the level \nin %d moves", shownMoveCount());
            break;
        case AlertResultTimeUp:
            m_sTitle = "Time is up!";
            m_sMessage = runSummary(*scene);
            break;
        case AlertResultNewRecord:
            m_sTitle = "New Record!";
            m_sMessage = runSummary(*scene);
            break;
        // This result has no text here, so the title and message keep what they held.
        case AlertResultTwoStars:
            break;
    }
    // An ad is requested after a run that ended without a record, or after a level whose number
    // divides by 5, such as 10. A new record requests none.
    const bool isLevelResult = m_nResult == AlertResultPerfect || m_nResult == AlertResultComplete;
    if (m_nResult == AlertResultTimeUp || (isLevelResult && scene->m_nLevel % 5 == 0)) {
        loadInterstitialAd();
    }

    m_pTitleLabel->setText(m_sTitle);
    m_pMessageLabel->setText(m_sMessage);
    actionInLayer(m_pMessageLabel);
}

// refresh() stands behind next in a time trial but behind replay in a pack, so a change to one
// handler usually needs a look at the other.
void AlertLayerFree::onNext() {
    GameSceneFree* scene = GameSceneFree::sharedLayer();
    if (scene && scene->m_bTimeTrial) {
        scene->refresh();
    } else if (scene) {
        playClick();
        scene->next();
    }
}

void AlertLayerFree::onReplay() {
    // Looked up at the tap, so a scene that is no longer there simply ends the handler.
    if (GameSceneFree* scene = GameSceneFree::sharedLayer()) {
        playClick();
        scene->m_bTimeTrial ? scene->backHome() : scene->refresh();
    }
}

}  // namespace tessarine
