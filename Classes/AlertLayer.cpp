/*
 * Fills and drives the Challenge's result dialog. The labels and buttons are created once, at
 * offsets picked by window width; updateLabel then takes the level from the live scene, picks the
 * star picture for the result and settles the star bonus with the play layer. Back and next move
 * m_currentlevel through the stored records without starting anything, until next reaches the
 * saved Challenge level and hands over to the scene. Each handler looks the scene up again instead
 * of keeping a pointer to it.
 */
#include "Classes/AlertLayer.h"

#include "Classes/GameLayer.h"
#include "Classes/GameScene.h"
#include "Classes/Navigation.h"
#include "Classes/platform/AppActivity.h"

namespace tessarine {
namespace {

// The price of a free hint in bonus stars: updateStarBonus measures the shortfall against it and
// also deducts it.
constexpr int kStarsPerHint = 20;

// Offsets from the window's centre, in design units.
struct Layout {
    // One number scales all three texts: the title takes 2.5 units, the bonus 2 and the star total
    // 3.5.
    float fontUnit;
    float titleDy;
    float bonusDy;
    engine::Point starTotal;
    float stepButtonsDy;
    float shareButtonsDy;
    float starsDy;
};

// widthBucket() is the index, so the rows must stay in bucket order. A row left out would not stop
// the build: the array would fill its end with zeros.
constexpr std::array<Layout, kWidthBucketCount> kLayouts = {{
    // font, title, bonus, star total, back/replay/next, share/leaderboard, stars
    {25, 320, -70, {-50, 40}, -460, -250, 470},  // below 540
    {25, 300, -70, {-50, 40}, -440, -220, 450},  // 540
    {25, 320, -75, {-40, 40}, -450, -250, 460},  // 600
    {25, 320, -75, {-40, 40}, -440, -230, 470},  // 720
    {25, 320, -75, {-40, 40}, -460, -250, 470},  // 768
    {30, 350, -80, {-50, 40}, -480, -250, 500},  // 800
    {45, 320, -75, {-50, 40}, -450, -230, 480},  // 1080
    {40, 350, -85, {-50, 30}, -480, -250, 500},  // 1200
    {25, 350, -85, {-40, 30}, -480, -250, 500},  // 1600
}};

// Perfect is tested first and wins if both flags are set; any result that is neither gets one
// star.
const char* starsPictureFor(bool isPerfect, bool hasTwoStars) {
    if (isPerfect) {
        return "alert_3stars.png";
    }
    return hasTwoStars ? "alert_2stars.png" : "alert_1star.png";
}

}  // namespace

bool AlertLayer::init() {
    if (!ResultDialog::init()) {
        return false;
    }
    addPanel("win_board.png");

    constexpr engine::Color kGrey{102, 102, 102};
    const Layout& layout = kLayouts.at(widthBucket());
    const float unit = _SET_SCALE_FONT_SIZE(layout.fontUnit);
    m_pTitleLabel = addLabel(2.5F * unit, kGrey, onPanel(0, layout.titleDy));
    m_pBonusLabel = addLabel(2 * unit, kGrey, onPanel(-250, layout.bonusDy));
    m_pStarTotalLabel = addLabel(3.5F * unit, {241, 95, 93}, onPanel(layout.starTotal.x, layout.starTotal.y));
    m_pStarTotalLabel->setBox({2 * size().width / 3, 5 * unit});

    m_pBackMenu = addButton({"alert_back.png", "alert_back_pressed.png"}, _SET_SCALE_TO_NODE_X,
                            onPanel(-350, layout.stepButtonsDy), [this] { onBack(); });
    addNextAndReplay(350, 0, layout.stepButtonsDy);
    m_pShareMenu = addButton({"alert_fb.png", "alert_fb_pressed.png"}, _SET_SCALE_TO_NODE_X,
                             onPanel(-300, layout.shareButtonsDy), shareScreenshot);
    // The count is read through `this` at the tap, not copied here, because GameLayer::onSolved
    // fills it in after the dialog is built.
    m_pLeaderboardMenu =
        addButton({"alert_google_play.png", "alert_google_play_pressed.png"}, _SET_SCALE_TO_NODE_X,
                  onPanel(300, layout.shareButtonsDy), [this] { updateTopScoreLeaderboard(m_nStarCount); });
    return true;
}

// Expects the result and m_nStarCount to be set already, as GameLayer::onSolved does before
// show().
void AlertLayer::updateLabel() {
    const GameScene* scene = GameScene::sharedLayer();
    if (!scene) {
        return;
    }
    m_currentlevel = scene->m_nLevel;
    engine::log("Alert: m_currentlevel %i\n", m_currentlevel);
    // Both conditions must hold, so 14, 21 and 28 ask for an ad but 7 does not.
    if (m_currentlevel > 10 && m_currentlevel % 7 == 0) {
        loadInterstitialAd();
    }

    showLevel(starsPictureFor(m_nResult == AlertResultPerfect, m_nResult == AlertResultTwoStars));
    m_sStarTotal = engine::format(" %d ", m_nStarCount);
    m_pStarTotalLabel->setText(m_sStarTotal);
    updateStarBonus();
    actionInLayer(m_pStarTotalLabel);
}

// With 18 stars saved, the label shows the missing 2. With 23, missing is -3: one hint is added,
// 20 stars are taken, 3 stay saved and the label is emptied. A call grants one hint at most,
// however many stars there are.
void AlertLayer::updateStarBonus() {
    GameLayer* layer = GameScene::gameLayer();
    if (!layer) {
        return;
    }
    const int missing = kStarsPerHint - layer->getStarBonus();
    const bool earnsHint = missing <= 0;
    if (earnsHint) {
        layer->addHints(1);
        layer->addStarBonus(-kStarsPerHint);
    }
    m_sBonusCount = earnsHint ? "" : std::to_string(missing);
    m_pBonusLabel->setText(m_sBonusCount);

    removeChild(m_pBoardSprite);
    m_pBoardSprite = addPanel(earnsHint ? "win_board_bonus.png" : "win_board.png");
}

void AlertLayer::showLevel(const char* starsPicture) {
    m_sTitle = engine::format("LEVEL %i", m_currentlevel);
    m_pTitleLabel->setText(m_sTitle);

    removeStars();
    m_pStarsSprite =
        makePicture(starsPicture, _SET_SCALE_TO_NODE_X, onPanel(0, kLayouts.at(widthBucket()).starsDy));
    addChild(m_pStarsSprite, 1);
}

// The member is cleared as the picture goes, so a repeated call, as when onBack is followed by
// showLevel, does not pass a stale pointer.
void AlertLayer::removeStars() {
    removeChild(std::exchange(m_pStarsSprite, nullptr));
}

// A level without a record keeps the title as it is and shows no stars.
void AlertLayer::browse(int level) {
    // Set even if the level turns out to have no record, so the next tap counts on from here.
    m_currentlevel = level;
    if (const GameScene* scene = GameScene::sharedLayer()) {
        RegularPackData* store = scene->m_pZellManager->challengeStore();
        // Must come before levelData() and rating(), which take no level of their own.
        store->m_nCurLevel = level;
        if (store->levelData()) {
            showLevel(
                starsPictureFor(store->rating() == LevelMode::Star, store->rating() == LevelMode::TwoStars));
        }
    }
}

void AlertLayer::onBack() {
    playClick();
    removeStars();
    // Level 1 is the floor: going back from it browses level 1 again.
    browse(std::max(m_currentlevel - 1, 1));
}

void AlertLayer::onNext() {
    playClick();
    removeStars();
    GameSettingData* settings = GameSettingData::shareInstance();
    settings->init();
    // With 15 saved, next on 13 browses 14, while next on 14 gives 15, which is no longer below
    // the saved level, and so starts it.
    ++m_currentlevel;
    engine::log("Alert: nextlevel m_currentlevel %i (setting current level %i)\n", m_currentlevel,
                settings->m_nChallengeLevel);

    // The saved level may lag behind the records, so passing it counts as reaching it.
    if (m_currentlevel < settings->m_nChallengeLevel) {
        browse(m_currentlevel);
    } else if (GameScene* scene = GameScene::sharedLayer()) {
        // next() moves on by one, so the scene is first put on the level before the wanted one.
        scene->selectLevel(m_currentlevel - 1);
        scene->next();
    }
}

// After browsing, the level shown may differ from the scene's own, so it is selected before the
// refresh.
void AlertLayer::onReplay() {
    if (GameScene* scene = GameScene::sharedLayer()) {
        scene->selectLevel(m_currentlevel);
        scene->refresh();
    }
}

}  // namespace tessarine
