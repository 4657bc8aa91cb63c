/*
 * Walks through the menus of a running game: the locked Challenge, the back key, the pack counts,
 * the sound settings, the reset and the return from the background. A test writes the saved files
 * it needs, launches, and then checks pictures, texts, sounds or calls to Java. A second launch
 * within a test plays the part of a restart, so the state checked after it has to come from what
 * was saved. The tests that need particular windows or an offscreen one make their own Player.
 */
#include "Classes/GameApplication.h"
#include "Classes/Layer/AboutMenuLayer.h"
#include "Classes/model/TimeTrialData.h"
#include "Classes/platform/AniView.h"
#include "engine/core/Notifications.h"
#include "tests/GameTest.h"

namespace tessarine {
namespace {

using MenusTest = GameTest;

constexpr const char* kQuestion = "quit_message_free.png";

TEST_F(MenusTest, TheChallengeOpensAtTenSolves) {
    saves::setValue(saves::kSettings, "totalsolved", "9");
    game.launch();
    game.tap("challenge_lock.png");
    game.wait(1);
    // The second tap falls while the first message is still up, at about half of the full opacity
    // of 255, and must not add another.
    game.tap("challenge_lock.png");
    EXPECT_EQ(game.picturesNamed("alert_mess0.png").at(0)->opacity(), 126);
    game.wait(1);
    EXPECT_THAT(game.picturesNamed("alert_mess0.png"), SizeIs(1));

    saves::setValue(saves::kSettings, "totalsolved", "10");
    game.launch();
    game.tap("challenge.png");
    EXPECT_THAT(game.texts(), Contains("LVL 1/150"));
}

TEST_F(MenusTest, TheBackKeyAsksOnceBeforeQuitting) {
    game.launch();
    game.backKey();
    game.backKey();
    EXPECT_THAT(game.picturesNamed(kQuestion), SizeIs(1));
    game.tap("No");
    EXPECT_FALSE(game.sees(kQuestion));

    // The answer No must leave the key able to ask again.
    game.backKey();
    game.tap("Yes");
    EXPECT_TRUE(game.director().hasEnded());
}

TEST_F(MenusTest, EveryBackRoadLeadsWhereItShouldAndCarriesTheBackdrop) {
    saves::skipIntroductions();
    game.launch();
    const auto go = [this](const std::string& control, const char* expected) {
        // The word key stands for the back key; anything else is a control to tap.
        control == "key" ? game.backKey() : game.tap(control);
        EXPECT_TRUE(game.sees(expected)) << control << " to " << expected;
        // The backdrop is one shared node, so each new scene has to take it over as its first
        // child, behind everything else.
        EXPECT_EQ(game.director().runningScene()->children().front().get(), AniView::shareInstance());
    };
    // The round is made twice, by key and by the buttons on screen, since both must lead to the
    // same places.
    for (const bool byKey : {true, false}) {
        const auto back = [&](const char* button, const char* expected) {
            go(byKey ? "key" : button, expected);
        };
        game.openPack(PackBonus);
        game.tapLevel(1);
        back("blue_dot_back.png", "bonus_pack_title.png");
        back("back_button.png", "levelpack_title.png");
        back("back_button.png", "training.png");
        go("settings.png", "settings_title.png");
        back("back_button.png", "training.png");
        game.openPack(PackChallenge);
        back("back_button.png", "training.png");

        game.open(AboutMenuLayer::scene);
        go("howtoplay_button.png", "help_text.png");
        back("left_button.png", "about_title.png");
        back("left_button.png", "training.png");
    }
    // Entered from the main menu, a Challenge level leads back there, unlike the Bonus level
    // above, which leads back to its grid.
    go("challenge.png", "dot_hint.png");
    go("key", "training.png");
    // This button leaves the menu as it is; the call to Java is its only trace.
    go("rate.png", "training.png");
    EXPECT_EQ(game.javaCalls.back(), "openMoreAppUrl()");
}

TEST_F(MenusTest, ThePackMenuCountsEachPackOnItsOwnButton) {
    for (int pack = 1; pack <= kPackCount; ++pack) {
        // Each pack gets as many records as its own number, for example three for pack 3, so a
        // count on the wrong button can't go unnoticed.
        saves::solveUpTo(static_cast<PackNumber>(pack), pack + 1);
    }
    game.launch();
    game.tap("training.png");
    // The order is that of the menu, with pack 7 in third place. The pack with six records has no
    // count here.
    EXPECT_THAT(game.texts(), ElementsAre("1 / 150", "2 / 150", "7 / 150", "3 / 150", "4 / 150", "5 / 150"));

    game.tap("jumbopack_button.png");
    EXPECT_TRUE(game.sees("jumbo_pack_title.png"));
    EXPECT_THAT(game.javaCalls, ElementsAre("logGA(Jumbo)"));
}

TEST_F(MenusTest, JumboAsksABeginnerFirstAndTheQuestionsOwnButtonsWinATap) {
    // Nineteen Challenge records don't spare the player the question, whereas the test above, with
    // records in every pack, gets into Jumbo without it.
    saves::solveUpTo(PackChallenge, 20);
    game.launch();
    game.tap("training.png");
    game.tap("jumbopack_button.png");
    game.tap("No");
    EXPECT_TRUE(game.sees("levelpack_title.png"));
    EXPECT_FALSE(game.sees(kQuestion));

    game.tap("jumbopack_button.png");
    game.tap("Yes");
    EXPECT_TRUE(game.sees("jumbo_pack_title.png"));
}

TEST_F(MenusTest, SoundSettingsAreHeardAtOnceAndSurviveARestart) {
    game.launch();
    game.tap("settings.png");
    const auto tapTimes = [this](const char* button, int times) {
        for (int i = 0; i < times; ++i) {
            game.tap(button);
        }
        // The last sound's volume is the result, so at least one tap must have been heard by now.
        return game.sounds.back().volume;
    };
    // Volume moves in tenths. Going from 0 to 1 takes ten taps, so the eleventh below shows that
    // it stops at full volume.
    EXPECT_EQ(tapTimes("volume_minus.png", 8), 0);
    EXPECT_TRUE(game.sees("soundOff.png"));
    EXPECT_EQ(tapTimes("volume_plus.png", 11), 1);

    // Clearing the list first lets the check for silence cover the tap that mutes, the restart and
    // the tap on the settings button.
    game.forgetOutput();
    game.tap("sound10.png");
    game.launch();
    game.tap("settings.png");
    EXPECT_THAT(game.sounds, IsEmpty());

    // A volume button switches the sound back on.
    EXPECT_FLOAT_EQ(tapTimes("volume_minus.png", 1), 0.9F);
    EXPECT_THAT(game.picturesNamed("sound9.png"), SizeIs(1));
    EXPECT_FALSE(game.sees("soundOff.png"));
}

TEST_F(MenusTest, TheResetEmptiesThePacksAndSparesTheChallengeAndTheHints) {
    saves::skipIntroductions();
    saves::setValue(saves::kHints, "hints", "9");
    for (int pack = 1; pack <= kPackCount; ++pack) {
        // Three solved levels in each pack, and level 4 as the next one in the Challenge.
        saves::solveUpTo(static_cast<PackNumber>(pack), 4);
    }
    game.launch();
    // Done after the launch on the shared instance. The count is read again before the next
    // launch, so the reset must also reach what is held in memory.
    TimeTrialData::shareInstance()->updateOneCount(4, 5);
    game.tap("settings.png");
    game.tap("reset_progress.png");
    game.tap("No");
    EXPECT_THAT(saves::records(PackRegular), SizeIs(3));

    game.tap("reset_progress.png");
    game.tap("Yes");
    for (const PackNumber pack : kTrainingPacks) {
        EXPECT_THAT(saves::records(pack), IsEmpty());
    }
    EXPECT_EQ(TimeTrialData::shareInstance()->oneCount(), 0);
    game.launch();
    game.tap("challenge.png");
    // Level 4 comes from the spared Challenge state and the 9 from the spared hints.
    EXPECT_THAT(game.texts(), IsSupersetOf({"LVL 4/150", "9"}));
    EXPECT_THAT(saves::records(PackChallenge), SizeIs(3));
}

TEST(ResetQuestionTest, ADoubleTapOnResetCannotHitYes) {
    for (const desktop::DeviceSize window : portraitDevices()) {
        Player game(window);
        game.launch();
        game.tap("settings.png");
        game.tap("reset_progress.png");
        // Whole boxes are compared instead of two points, so a double tap anywhere on the reset
        // button is covered.
        const engine::Rect yes = game.picturesNamed("yes_button_selected.png").at(0)->boxInWindow();
        EXPECT_FALSE(yes.overlaps(game.boxOf("reset_progress.png"))) << window;
    }
}

TEST_F(MenusTest, TheGameRunsWithSettingsAndRecordsThatCannotBeRead) {
    for (const char* name : {"Settings", "TimeTrial", "Bonus"}) {
        // A directory in the file's place can be neither read nor overwritten as a file, so both
        // loading and saving fail.
        std::filesystem::create_directory(saves::pathOf(name));
    }
    game.launch();
    game.tap("settings.png");
    game.tap("reset_progress.png");
    game.tap("Yes");
    game.backKey();
    game.openPack(PackBonus);
    game.tapLevel(1);
    game.solve();
    EXPECT_THAT(game.texts(), Contains("Perfect!"));
}

TEST_F(MenusTest, TheBackgroundStopsTheClockTheInputAndTheSounds) {
    saves::skipIntroductions();
    game.launchAt(PackRegular, 1);
    game.drawSolution();
    // The solution is complete, but its record isn't saved yet. The long wait must neither finish
    // the level nor save anything, and the back key must not leave it, or the praise would be
    // missing at the end.
    engine::Application::enterBackground();
    game.wait(10);
    game.backKey();
    EXPECT_TRUE(game.areEffectsPaused);
    EXPECT_THAT(saves::records(PackRegular), IsEmpty());

    engine::Application::enterForeground();
    game.wait(1.25);
    EXPECT_FALSE(game.areEffectsPaused);
    EXPECT_THAT(game.texts(), Contains("Perfect!"));
}

TEST(LostContextTest, TheSameFrameComesBackWithoutASecondLaunch) {
    Player game({}, harness::Screen::Offscreen);
    saves::skipIntroductions();
    game.launchAt(PackChallenge, 11);
    game.drag(game.solution(1));
    const engine::Image before = game.pixelsOnScreen();
    // The observer shares ownership of the counter, so the counter lives as long as the observer
    // does.
    const auto announcements = std::make_shared<int>();
    engine::notifications::observe("event_come_to_foreground", [announcements] { ++*announcements; });

    ASSERT_TRUE(game.window().recreateContext());
    engine::GLView::shared().invalidate();
    // The picture has to be lost first, otherwise finding it equal again would prove nothing.
    ASSERT_FALSE(game.pixelsOnScreen() == before);

    // Called on a game that is already running, this must restore the half-drawn level and
    // announce the return once, not start again from the main menu.
    GameApplication::initRenderer(640, 960);
    EXPECT_TRUE(game.pixelsOnScreen() == before);
    EXPECT_EQ(*announcements, 1);
}

}  // namespace
}  // namespace tessarine
