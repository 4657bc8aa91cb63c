/*
 * Plays the challenge from launch to the result dialog and compares what is shown with what is
 * saved. Most tests write records, settings or hint values first, since the game reads them when
 * it starts, then solve a level and follow the dialog's buttons. solve() takes the number of moves
 * to waste beyond one per track, which decides the stars. The rest concerns which level comes
 * next, and guides that open over the board.
 */
#include "tests/GameTest.h"

namespace tessarine {
namespace {

using ChallengeSceneTest = SeasonedGameTest;

TEST_F(ChallengeSceneTest, RatesASolveAgainstTheStoredRecord) {
    // Level 11 has four tracks.
    const struct {
        std::optional<saves::Record> before;
        int moves;
        const char* shown;
        saves::Record after;
        const char* starBonus;
    } cases[] = {
        {{}, 4, "alert_3stars.png", {4, "star"}, "3"},
        {{}, 5, "alert_2stars.png", {5, "2star"}, "2"},
        {{}, 6, "alert_2stars.png", {6, "2star"}, "2"},
        {{}, 7, "alert_1star.png", {7, "check"}, "1"},
        {{{9, "check"}}, 4, "alert_3stars.png", {4, "star"}, "2"},
        {{{9, "check"}}, 6, "alert_2stars.png", {6, "2star"}, "1"},
        {{{9, "check"}}, 8, "alert_1star.png", {9, "check"}, "0"},
        {{{6, "2star"}}, 4, "alert_3stars.png", {4, "star"}, "1"},
        {{{6, "2star"}}, 5, "alert_2stars.png", {5, "2star"}, "0"},
        {{{5, "2star"}}, 6, "alert_2stars.png", {5, "2star"}, "0"},
        {{{5, "2star"}}, 7, "alert_1star.png", {5, "2star"}, "0"},
        {{{4, "star"}}, 5, "alert_2stars.png", {4, "star"}, "0"},
        {{{4, "unheard of"}}, 4, "alert_3stars.png", {4, "star"}, "3"},
    };
    // With four tracks, 4 moves earn three stars, 5 or 6 earn two, and more earn one. The bonus
    // grows only by the stars gained over the record: from "check" to "star" adds 2. A "2star"
    // record improves from 6 to 5 moves, while a "check" record keeps its 9 even after 8.
    for (const auto& [before, moves, shown, after, starBonus] : cases) {
        SCOPED_TRACE((before ? before->mode : "unsolved") + ", then " + std::to_string(moves) + " moves");
        saves::setRecords(PackChallenge, before ? saves::Records{{11, *before}} : saves::Records{});
        saves::setValue(saves::kSettings, "currentlevel", "11");
        // Starting from 0 makes the saved bonus equal to what this one solve added.
        saves::setValue(saves::kHints, "starbonus", "0");
        game.launch();
        game.tap("challenge.png");
        game.solve(moves - 4);

        EXPECT_TRUE(game.sees(shown));
        EXPECT_THAT(saves::records(PackChallenge), ElementsAre(Pair(11, after)));
        EXPECT_EQ(saves::value(saves::kHints, "starbonus"), starBonus);
        // Only a first solve moves the current level on. A record with an unknown mode earns the
        // full bonus but still counts as a record here.
        EXPECT_EQ(saves::value(saves::kSettings, "currentlevel"), before ? "11" : "12");
    }
}

TEST_F(ChallengeSceneTest, EveryTwentyStarsEarnAHint) {
    // Level 13 brings the bonus from 16 to 19, just short of a hint. Level 14 makes 22, of which
    // 20 are turned into the hint and 2 remain.
    saves::setValue(saves::kHints, "starbonus", "16");
    game.launchAt(PackChallenge, 13);
    game.solve();
    EXPECT_THAT(game.texts(), IsSupersetOf({"LEVEL 13", " 39 ", "1"}));
    EXPECT_THAT(game.javaCalls, Not(Contains("loadInterstitialAd()")));

    game.goToNextLevel();
    game.solve();
    EXPECT_TRUE(game.sees("win_board_bonus.png"));
    EXPECT_EQ(saves::value(saves::kHints, "hints"), "6");
    EXPECT_EQ(saves::value(saves::kHints, "starbonus"), "2");

    game.tap("alert_google_play.png");
    game.tap("alert_fb.png");
    // Three stars on each of 14 levels make the 42 that is sent, as 13 levels made the 39 shown
    // before.
    EXPECT_THAT(game.javaCalls, IsSupersetOf({"logLevel(14)", "loadInterstitialAd()",
                                              "updateTopScoreLeaderboard(42)", "ShareViaFacebook()"}));
    EXPECT_THAT(game.picturesNamed("blue_dot_back.png"), SizeIs(1));
}

TEST_F(ChallengeSceneTest, TheDialogBrowsesSolvedLevelsAndStartsTheFirstUnsolvedOne) {
    game.launchAt(PackChallenge, 2);
    // Three wasted moves leave level 2 with one star, which tells it apart from level 1 with its
    // three.
    game.solve(3);
    game.tap("alert_back.png");
    // The second tap changes nothing, since browsing stops at level 1. The line behind the dialog
    // still names the level played.
    game.tap("alert_back.png");
    EXPECT_THAT(game.texts(), IsSupersetOf({"LEVEL 1", "LVL 2/150"}));
    EXPECT_TRUE(game.sees("alert_3stars.png"));

    game.tap("alert_replay.png");
    EXPECT_THAT(game.texts(), Contains("LVL 1/150"));
    game.solve();
    // Level 2 is solved already, so the first tap only shows its result; the next one reaches
    // level 3, which is unsolved and therefore starts.
    game.goToNextLevel();
    EXPECT_THAT(game.texts(), Contains("LEVEL 2"));
    EXPECT_TRUE(game.sees("alert_1star.png"));
    game.goToNextLevel();
    EXPECT_THAT(game.texts(), Contains("LVL 3/150"));
}

TEST_F(ChallengeSceneTest, AResultGoesToTheLevelPlayedNotToTheOneBrowsed) {
    game.launchAt(PackChallenge, 5);
    game.solve(3);
    // The dialog now shows level 4 while level 5 is still the one on the board. Restarting and
    // solving must improve level 5 and leave the record of level 4 alone.
    game.tap("alert_back.png");
    game.tap("dot_restart.png");
    game.solve();

    EXPECT_EQ(saves::records(PackChallenge)[4], (saves::Record{5, "star"}));
    EXPECT_EQ(saves::records(PackChallenge)[5], (saves::Record{game.trackCount(), "star"}));
}

TEST_F(ChallengeSceneTest, NextStartsALevelWhenTheSavedLevelIsBehindTheRecords) {
    saves::solveUpTo(PackChallenge, 150);
    // The records say that every level is solved while the saved level is 3. Next must still start
    // level 150 after 149, instead of going by the saved number.
    saves::setValue(saves::kSettings, "currentlevel", "3");
    game.launch();
    game.openPack(PackChallenge);
    game.tapLevel(149);
    game.solve();
    game.goToNextLevel();
    EXPECT_THAT(game.texts(), Contains("LVL 150/150"));
}

TEST_F(ChallengeSceneTest, EachGuideComesOnceAndBlocksTheBoardUntilItIsDismissed) {
    const struct {
        const char* flag;
        int level;
        const char* picture;
    } guides[] = {{"isshowguidehint", 1, "alert_hint.png"},
                  {"isshowguidebridge", 11, "alert_bridge.png"},
                  {"isshowguideresize", 60, "alert_resizeball.png"}};
    for (const auto& [flag, level, picture] : guides) {
        SCOPED_TRACE(picture);
        // "NO" means the guide has not been shown yet, so each round makes its own guide due
        // again.
        saves::setValue(saves::kSettings, flag, "NO");
        game.launchAt(PackChallenge, level);
        EXPECT_TRUE(game.sees(picture));
        game.wait(1);
        // The board must still refuse touches after a second, so the block ends with the button
        // and not with time.
        EXPECT_FALSE(game.layer().isTouchEnabled());

        game.tap("alert_got_it.png");
        game.wait(1);
        game.drag(game.solution(0));
        EXPECT_EQ(game.path(0), game.solution(0));

        // A second launch at the same level proves that showing the guide was saved.
        game.launchAt(PackChallenge, level);
        EXPECT_FALSE(game.sees(picture));
    }
}

// Opening level 60 directly marks the guide as seen without showing it. Reaching 60 through the
// dialog after 59 shows it on the same device.
TEST(ResizeGuideTest, ATabletSkipsItOnOpeningLevel60ButNotOnArrivingThere) {
    Player game({768, 1024});
    saves::setValue(saves::kSettings, "totalsolved", "10");
    game.launchAt(PackChallenge, 60);
    EXPECT_FALSE(game.sees("alert_resizeball.png"));
    EXPECT_EQ(saves::value(saves::kSettings, "isshowguideresize"), "YES");

    // The launch above has set the flag to "YES", so it must be put back or the second half could
    // not show the guide.
    saves::setValue(saves::kSettings, "isshowguideresize", "NO");
    game.launchAt(PackChallenge, 59);
    game.solve();
    game.goToNextLevel();
    EXPECT_TRUE(game.sees("alert_resizeball.png"));
}

}  // namespace
}  // namespace tessarine
