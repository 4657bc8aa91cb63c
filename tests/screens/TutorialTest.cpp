/*
 * Drives the lesson of the first levels, in which a hand shows the track to draw next and a tip
 * stands beside the board. The tests watch the hand's demonstration or act before it ends, then
 * draw, tap, break a track or take a hint, and check that the lesson follows the state of the
 * tracks. A finished level is recognised by its saved record.
 */
#include <random>

#include "tests/GameTest.h"

namespace tessarine {
namespace {

constexpr const char* kFirstTip = "Swipe and connect the same color candies";
constexpr const char* kSecondTip = "Make sure you fill 100%";

class TutorialTest : public GameTest {
protected:
    // A hand that has just set out points at its track's first cell.
    void expectOneHandSettingOutOn(int track) {
        const float edge = game.cellEdge();
        // The hand's picture stands half a cell to the right of the spot it points at and a full
        // cell below; heights grow upwards, hence the minus.
        const engine::Point start =
            game.centreOf(game.solution(track).front()) + engine::Point{edge / 2, -edge};
        ASSERT_THAT(game.picturesNamed("touch.png"), SizeIs(1));
        EXPECT_LT((game.find("touch.png") - start).length(), 1) << "track " << track;
    }
};

TEST_F(TutorialTest, AllowsOnlyTheDemonstratedTrackAlongItsSolution) {
    game.launchAt(PackRegular, 1);
    EXPECT_THAT(game.texts(), Contains(kFirstTip));
    game.watchTheHand();
    // Track 1 is not the one shown yet, so this stroke is refused; the next one is cut off at 6,
    // where it leaves track 0's solution.
    game.drag(game.solution(1));
    game.drag({0, 5, 6});
    EXPECT_THAT(game.path(1), IsEmpty());
    EXPECT_THAT(game.path(0), ElementsAre(0, 5));

    game.drag({5, 10, 15, 20, 21, 22, 23, 24, 19, 14});
    EXPECT_THAT(game.texts(), Contains(kSecondTip));
    EXPECT_TRUE(game.sees("touch.png"));
}

TEST_F(TutorialTest, RunsOnTheFirstThreeLevelsAndNeverAgain) {
    // A level outside the lesson must not use it up: level 1 still shows the hand afterwards.
    game.launchAt(PackRegular, 5);
    EXPECT_FALSE(game.sees("touch.png"));

    game.launchAt(PackRegular, 1);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(game.sees("touch.png")) << level;
        game.followTutorial();
        game.goToNextLevel();
    }
    EXPECT_THAT(saves::records(PackRegular), SizeIs(3));
    game.launchAt(PackRegular, 2);
    EXPECT_FALSE(game.sees("touch.png"));
}

TEST_F(TutorialTest, TapsOnAConnectedTrackSkipNothing) {
    game.launchAt(PackRegular, 1);
    game.watchTheHand();
    game.drag(game.solution(0));
    for (int tap = 0; tap < 3; ++tap) {
        // Cell 10 lies inside track 0. If a tap there counted as finishing a track, the lesson
        // would move past track 1 and refuse the stroke below.
        game.drag({10});
    }
    game.watchTheHand();
    game.drag(game.solution(1));
    EXPECT_EQ(game.path(1), game.solution(1));
    EXPECT_TRUE(game.sees("touch.png"));
}

TEST_F(TutorialTest, ATrackBrokenAfterTheLessonHasMovedOnCanBeDrawnAgain) {
    game.launchAt(PackRegular, 1);
    game.watchTheHand();
    game.drag(game.solution(0));
    // The finger redraws track 0 from its other end and stays down while the lesson goes on;
    // moving back to 5 then takes cell 0 off again.
    game.hold({14, 19, 24, 23, 22, 21, 20, 15, 10, 5, 0});
    game.watchTheHand();
    game.move(game.centreOf(5));
    game.lift(game.centreOf(5));

    game.drag(game.solution(0));
    EXPECT_EQ(game.path(0), game.solution(0));
}

TEST_F(TutorialTest, AHintMovesTheLessonOn) {
    game.launchAt(PackRegular, 1);
    game.watchTheHand();
    game.tap("dot_hint.png");
    game.watchTheHand();
    game.drag(game.solution(1));
    EXPECT_EQ(game.path(1), game.solution(1));
}

TEST_F(TutorialTest, TheOneHandAlwaysShowsTheFirstTrackThatIsNotCorrect) {
    const auto draw = [this] { game.drag(game.solution(0)); };
    const std::map<std::string, std::function<void()>> waysToBeQuick = {
        {"drawing", draw},
        {"a hint", [this] { game.tap("dot_hint.png"); }},
        {"breaking and redrawing",
         [&] {
             draw();
             game.wait(0.5);
             // A touch on the first cell breaks the finished track, so the hand has to return to
             // it from track 1.
             game.drag({0});
             expectOneHandSettingOutOn(0);
             game.watchTheHand();
             draw();
         }},
    };
    for (const auto& [name, finishFirstTrack] : waysToBeQuick) {
        SCOPED_TRACE(name);
        // Solving level 1 alone does not end the lessons, so a later round meets the hand there
        // again.
        game.launchAt(PackRegular, 1);
        game.wait(0.5);
        finishFirstTrack();
        for (const int track : {1, 2}) {
            expectOneHandSettingOutOn(track);
            game.watchTheHand();
            game.drag(game.solution(track));
        }
        EXPECT_FALSE(game.sees("touch.png"));
        game.wait(1);
        EXPECT_THAT(saves::records(PackRegular), SizeIs(1));
    }
}

TEST_F(TutorialTest, ARestartRemovesTheHandAndBeginsAgain) {
    game.launchAt(PackRegular, 1);
    game.watchTheHand();
    game.drag(game.solution(0));
    game.tap("dot_restart.png");
    EXPECT_THAT(game.picturesNamed("touch.png"), SizeIs(1));
    EXPECT_THAT(game.texts(), AllOf(Contains(kFirstTip).Times(1), Not(Contains(kSecondTip))));
}

TEST_F(TutorialTest, TheBoardCanBeFinishedAfterAnyClumsiness) {
    for (unsigned seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        saves::setValue(saves::kHints, "hints", "1");
        game.launchAt(PackRegular, 1);
        for (int i = 0; i < 20; ++i) {
            // The last track is left alone, so that the clumsiness itself does not finish the board.
            const Cells solution = game.solution(static_cast<int>(random() % 2));
            // About half the strokes start at the first cell; about half run to the last, and the
            // others stop after one cell. On a track of 11 cells, a start at 4 ends at 11 or 5. As
            // the start stays below the size, a stroke has at least one cell.
            const auto from = static_cast<int>(random() % 2 == 0 ? 0 : random() % solution.size());
            const auto to = static_cast<int>(random() % 2 == 0 ? solution.size() : from + 1);
            game.drag({solution.begin() + from, solution.begin() + to});
            game.wait(static_cast<double>(random() % 4) * 0.5);
            // Seeds 0 to 19 take the hint after the stroke of that number; 20 to 29 go without.
            if (i == static_cast<int>(seed)) {
                game.tap("dot_hint.png");
            }
        }
        game.followTutorial();
        EXPECT_THAT(saves::records(PackRegular), SizeIs(1));
    }
}

TEST(TutorialLayoutTest, TheTipIsAboveTheBoardOrJustBelowIt) {
    for (const desktop::DeviceSize window : portraitDevices()) {
        Player game(window);
        for (const PackNumber pack : {PackRegular, PackMania9, PackJumbo}) {
            SCOPED_TRACE(Message() << window << ' ' << packStoreName(pack));
            game.launchAt(pack, 1);
            const engine::Rect tip = game.boxOf(kFirstTip);
            const auto cells = game.picturesNamed("square_cell.png");
            // A tip that is not below the top of the last cell counts as above the board.
            // Otherwise it must hang just under the first cell: with that cell's bottom at 200 and
            // a tip 40 high, the tip's top lies above 160 and at most at 200.
            if (tip.bottom() < cells.back()->boxInWindow().top()) {
                EXPECT_THAT(cells.front()->boxInWindow().bottom() - tip.top(),
                            AllOf(Ge(0), Lt(tip.size.height)));
                EXPECT_GE(tip.bottom(), 0);
            }
        }
    }
}

}  // namespace
}  // namespace tessarine
