/*
 * Solves levels in packs and checks what the player sees and what is saved afterwards. A solve
 * with wasted moves shows that many more than the perfect count, and brings up a result dialog
 * whose buttons replay the level or go on to the next. Records and the solve total carry over
 * between the solves of a test, so the order of steps decides the expected values.
 */
#include "Classes/GameSceneFree.h"
#include "tests/GameTest.h"

namespace tessarine {
namespace {

using PackSceneTest = SeasonedGameTest;

TEST_F(PackSceneTest, ASolveIsRatedAndSavedAndTheRecordNeverGoesDown) {
    const struct {
        int wastedMoves;
        const char* title;
        const char* message;
        saves::Record stored;
    } solves[] = {
        {2, "Level Complete.", "You complete the level \nin 5 moves", {5, "check"}},
        {1, "Level Complete.", "You complete the level \nin 4 moves", {5, "check"}},
        {0, "Perfect!", "You complete the level\n in 3 moves", {3, "star"}},
        {1, "Level Complete.", "You complete the level \nin 4 moves", {3, "star"}},
    };
    game.launchAt(PackRegular, 1);
    // The rows build on one another: the 4-move solve leaves the first record of 5 as it is, the
    // perfect one replaces it with 3 and a star, and the last row must not undo that.
    for (const auto& [wastedMoves, title, message, stored] : solves) {
        game.solve(wastedMoves);
        EXPECT_EQ(game.soundNames().back(), "finish.wav");
        EXPECT_THAT(game.texts(), IsSupersetOf({title, message}));
        EXPECT_THAT(saves::records(PackRegular), ElementsAre(Pair(1, stored)));
        game.tap("alert_replay.png");
    }
    EXPECT_EQ(saves::value(saves::kSettings, "totalsolved"), "24");
    EXPECT_THAT(game.picturesNamed("dot_restart.png"), SizeIs(1));
}

TEST_F(PackSceneTest, TheResultLeavesWallsOutOfTheMovesAndTheRecordKeepsThem) {
    game.launchAt(PackRegular, 10);
    game.solve(1);
    EXPECT_THAT(game.texts(), IsSupersetOf({"MOVES : 4", "You complete the level \nin 4 moves"}));
    game.tap("alert_replay.png");
    game.solve();
    EXPECT_THAT(game.texts(), IsSupersetOf({"MOVES : 3", "You complete the level\n in 3 moves"}));
    // The solve shown as 3 moves is stored as 4, because the record includes the level's wall.
    EXPECT_EQ(saves::records(PackRegular)[10], (saves::Record{4, "star"}));
}

TEST_F(PackSceneTest, NextSquashesTheBoardAndLevel150IsFollowedByLevel1) {
    game.launchAt(PackMania7, 150);
    game.solve();
    EXPECT_THAT(game.javaCalls, Contains("loadInterstitialAd()").Times(1));

    game.tap("alert_next.png");
    // This catches the board squashed flat, with the old level's label still up; the next level is
    // in place 2 seconds after the tap.
    game.wait(0.4);
    EXPECT_EQ(game.layer().scale().x, 0);
    EXPECT_THAT(game.texts(), Contains("LVL 150"));
    game.wait(1.6);
    EXPECT_THAT(game.texts(), Contains("LVL 1"));
    game.solve();
    // The count covers both solves, so the second one must not have asked for another ad.
    EXPECT_THAT(game.javaCalls, Contains("loadInterstitialAd()").Times(1));
}

TEST_F(PackSceneTest, TheLabelShowsTheNumberOnTheLevelsTile) {
    // Some tiles are numbered afresh after a stretch of levels: Regular 60 - 30 = 30, Bonus 95 -
    // 60 = 35 and 121 - 120 = 1, Jumbo 125 - 90 = 35. The Mania8 case keeps the level's own
    // number.
    const struct {
        PackNumber pack;
        int level;
        const char* label;
    } cases[] = {{PackRegular, 60, "LVL 30"}, {PackBonus, 95, "LVL 35"}, {PackBonus, 121, "LVL 1"},
                 {PackJumbo, 125, "LVL 35"},  {PackJumbo, 95, "LVL 5"},  {PackMania8, 77, "LVL 77"}};
    for (const auto& [pack, level, label] : cases) {
        game.launchAt(pack, level);
        EXPECT_THAT(game.texts(), Contains(label));
    }
}

TEST_F(PackSceneTest, TheResultBlocksTheBoardAndTheRestartButtonBeneathItStartsAfresh) {
    game.launchAt(PackRegular, 1);
    game.solve(1);
    game.wait(1);
    // A touch on cell 0 would cut the solved track if it got through the dialog.
    game.drag({0});
    EXPECT_EQ(game.path(0), game.solution(0));

    game.tap("dot_restart.png");
    // 25 cells are one 5x5 board, so the old one is gone.
    EXPECT_THAT(game.picturesNamed("square_cell.png"), SizeIs(25));
    EXPECT_THAT(game.texts(), AllOf(Contains("MOVES : 0"), Not(Contains("Level Complete."))));
    game.solve();
    EXPECT_THAT(game.texts(), Contains("Perfect!"));
}

TEST_F(PackSceneTest, TheEleventhSolveAnnouncesTheChallengeOnce) {
    saves::setValue(saves::kSettings, "totalsolved", "9");
    saves::setValue(saves::kSettings, "isshowunlockchallenge", "NO");
    game.launchAt(PackRegular, 1);
    game.solve();
    EXPECT_FALSE(game.sees("alert_unlockchallenge.png"));
    // The total has gone from 9 to 10 without a pop-up; the next solve makes it 11.
    game.goToNextLevel();
    game.solve();
    game.tap("alert_gotochallenge.png");
    EXPECT_THAT(game.texts(), Contains("LVL 1/150"));

    game.launchAt(PackRegular, 3);
    game.solve();
    EXPECT_FALSE(game.sees("alert_unlockchallenge.png"));
}

TEST(UnlockPopUpTest, ItsCloseButtonIsInsideEveryWindow) {
    for (const desktop::DeviceSize window :
         {desktop::DeviceSize{480, 800}, {640, 960}, {1080, 2400}, {1600, 2560}}) {
        Player game(window);
        saves::skipIntroductions();
        saves::setValue(saves::kSettings, "isshowunlockchallenge", "NO");
        game.launchAt(PackRegular, 1);
        game.solve();
        EXPECT_LE(game.picturesNamed("alert_close.png").at(0)->boxInWindow().right(), window.width + 0.01);
        game.tap("alert_close.png");
        EXPECT_FALSE(game.sees("alert_unlockchallenge.png"));
    }
}

TEST_F(PackSceneTest, WithAHintFileThatCannotBeReadLevelsPlayWithoutHintsAndLeaveItAlone) {
    // Unlike a folder of that name, a link that leads nowhere could be written over.
    std::filesystem::create_symlink("nowhere", saves::pathOf(saves::kHints));
    for (const PackNumber pack : {PackChallenge, PackRegular}) {
        game.forgetOutput();
        game.launchAt(pack, 1);
        EXPECT_THAT(game.log, Contains("GameLayerData : Faild to loading GameLayerData..."));
        // With no balance to draw on, the tap brings up a pop-up instead of a track.
        game.tap("dot_hint.png");
        EXPECT_THAT(game.path(0), IsEmpty());
        game.tap("alert_close.png");
        game.solve();
        EXPECT_THAT(saves::records(pack), SizeIs(1));
        // The last round leaves the pack for its level grid, so the shared layer must be gone
        // after the loop.
        game.backKey();
    }
    EXPECT_TRUE(game.sees("regular_pack_title.png"));
    EXPECT_EQ(GameSceneFree::sharedLayer(), nullptr);
    EXPECT_TRUE(std::filesystem::is_symlink(saves::pathOf(saves::kHints)));
}

}  // namespace
}  // namespace tessarine
