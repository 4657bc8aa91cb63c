/*
 * Plays small boards to check which track a hint draws, what it costs and what happens when none
 * is left. Drags set up the paths, a tap on the hint button acts on them, and the checks read
 * paths, texts and the saved balance. A test that sets no balance starts from 5.
 */
#include "tests/GameTest.h"

namespace tessarine {
namespace {

using HintTest = SeasonedGameTest;

TEST_F(HintTest, DrawsTheFirstWrongTrackWithoutItsNoteAndCountsAMove) {
    game.launchAt(PackRegular, 1);
    Cells backwards = game.solution(0);
    std::ranges::reverse(backwards);
    game.drag(backwards);
    game.drag({3, 8, 7, 12});
    game.forgetOutput();

    // Track 0 counts as correct though drawn backwards, so the hint goes to track 1, whose cells
    // cut track 2 back to 3. Two drags and the hint make 3 moves.
    game.tap("dot_hint.png");
    EXPECT_EQ(game.path(0), backwards);
    EXPECT_EQ(game.path(1), game.solution(1));
    EXPECT_THAT(game.path(2), ElementsAre(3));
    EXPECT_THAT(game.soundNames(), ElementsAre("hintsound.wav"));
    game.wait(1);
    EXPECT_THAT(game.texts(), IsSupersetOf({"4", "MOVES : 3"}));

    // The balance is the Challenge's too.
    game.launchAt(PackChallenge, 1);
    EXPECT_THAT(game.texts(), Contains("4"));
}

TEST_F(HintTest, IsNotWastedOnATrackThatAnOpenDragHasCutForNow) {
    game.launchAt(PackRegular, 1);
    game.drag(game.solution(0));
    // The finger crosses track 0 at 5 and steps back to 6, still down when the hint comes.
    game.hold({1, 6, 5, 6});
    game.tap("dot_hint.png");
    game.lift(game.centreOf(6));
    EXPECT_EQ(game.path(0), game.solution(0));
    EXPECT_EQ(game.path(1), game.solution(1));
}

TEST_F(HintTest, WithNoneLeftAPopUpOffersAnInviteAndTheBoardStaysPlayable) {
    saves::setValue(saves::kHints, "hints", "1");
    game.launchAt(PackRegular, 1);
    game.tap("dot_hint.png");
    game.tap("dot_hint.png");
    EXPECT_THAT(game.path(1), IsEmpty());
    EXPECT_EQ(saves::value(saves::kHints, "hints"), "0");

    game.forgetOutput();
    game.tap("alert_invitefriends.png");
    EXPECT_THAT(game.javaCalls, ElementsAre("login(1,login)", "logGA(invitefriends)"));
    game.wait(2);
    game.drag({3, 2});
    EXPECT_THAT(game.path(2), SizeIs(2));

    game.tap("alert_close.png");
    EXPECT_FALSE(game.sees("alert_buyhint.png"));
}

TEST_F(HintTest, UnderTheResultDialogAPackSpendsOneAndTheChallengeDoesNot) {
    // The Challenge goes first, so its unspent 5 is what the pack then lowers to 4.
    for (const auto& [pack, left] : {std::pair(PackChallenge, "5"), {PackRegular, "4"}}) {
        game.launchAt(pack, 1);
        game.solve();
        game.tap("dot_hint.png");
        EXPECT_EQ(saves::value(saves::kHints, "hints"), left);
    }
}

}  // namespace
}  // namespace tessarine
