/*
 * Builds the opening menu and routes its buttons to the other screens. The Challenge is gated by
 * the number of solved levels, which decides both the button's picture and what a tap does.
 * Messages and the quit question are laid over the menu as children of this layer.
 */
#include "Classes/Layer/MainMenu.h"

#include "Classes/GameScene.h"
#include "Classes/Layer/AlertView.h"
#include "Classes/Layer/LevelpackMenuLayer.h"
#include "Classes/Layer/SettingMenuLayer.h"
#include "Classes/platform/AppActivity.h"

namespace tessarine {
namespace {

constexpr int kQuitDialogTag = 619;
constexpr int kSolvesToOpenChallenge = 10;

// Asked once for the button's picture and again at each tap. Nine solves leave the Challenge
// locked; the tenth opens it.
bool isChallengeOpen() {
    GameSettingData* settings = GameSettingData::shareInstance();
    settings->init();
    return settings->m_nTotalSolved >= kSolvesToOpenChallenge;
}

void quit(engine::Object* /*menu*/) {
    engine::log("Exit Zell free!!!!!!!!!!!!!");
    engine::Director::instance().end();
}

// The name supplies both pictures: "training" gives training.png and training_pressed.png. The
// click sounds before the action runs.
engine::MenuItem* makeEntry(const std::string& name, const std::function<void()>& action) {
    return makeButton({name + ".png", name + "_pressed.png"}, _SET_SCALE_TO_NODE_X, [action] {
        playClick();
        action();
    });
}

}  // namespace

bool MainMenu::init() {
    if (!MenuScreen::init()) {
        return false;
    }
    addChild(makeBackground());
    addChild(makePicture("title.png", _SET_SCALE_TO_NODE_X, belowTopCentre(470)));

    auto* menu = makeMenu(
        {makeEntry("training", [] { fadeTo(LevelpackMenuLayer::scene); }),
         makeEntry(isChallengeOpen() ? "challenge" : "challenge_lock", [this] { onChallenge(); }),
         makeEntry("rate", opendURL), makeEntry("settings", [] { fadeTo(SettingMenuLayer::scene); })},
        atHeight(0.35));
    menu->alignInColumn(_SET_SCALE_Y(40));
    addChild(menu);
    return true;
}

void MainMenu::onChallenge() {
    if (isChallengeOpen()) {
        GameScene::open(GameScene::kSavedLevel, this);
    } else {
        showPopup(0);
    }
}

void MainMenu::showPopup(int number) {
    auto* message =
        makePicture(engine::format("alert_mess%d.png", number), _SET_SCALE_TO_NODE_X, fromCentre(0, 150));
    addChild(message, 100);

    // Forty steps of 0.05 seconds make the two seconds. 255 / 40 is 6 in whole numbers, so the
    // opacity starts at 240 and drops by 6 to end at 6.
    constexpr int kSteps = 40;
    engine::Action fadeAway;
    for (int stepsLeft = kSteps; stepsLeft > 0; --stepsLeft) {
        fadeAway.push_back(engine::delay(0.05));
        fadeAway.push_back(
            engine::call([message, stepsLeft] { message->setOpacity(255 / kSteps * stepsLeft); }));
    }
    // Removal comes last, because the earlier steps still use the picture.
    fadeAway.push_back(engine::call([message] { message->removeFromParent(); }));
    message->runAction(fadeAway);
}

void MainMenu::goBack() {
    // The tag marks an open dialog, so pressing back again does not stack a second one.
    if (childByTag(kQuitDialogTag)) {
        engine::log("AlertView is running now!");
        return;
    }
    addChild(AlertView::ask("Do you really want to quit the game?", this, quit), 10, kQuitDialogTag);
}

}  // namespace tessarine
