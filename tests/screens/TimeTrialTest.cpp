/*
 * Plays timed runs and checks the clock, the count of solves and the stored record for a board
 * size. A run starts from the menu, counts solves until its time is up and ends in a result
 * dialog, which leads to another run or back to the menu. The fixture launches the game first, and
 * startRun pins the first board so that the outcome is predictable.
 */
#include "Classes/Layer/TimeTrialMenuLayer.h"
#include "tests/GameTest.h"

namespace tessarine {
namespace {

class TimeTrialTest : public SeasonedGameTest {
protected:
    TimeTrialTest() { game.launch(); }

    void openMenu(int boardSize) {
        game.open([boardSize] { return TimeTrialMenuLayer::scene(boardSize); });
    }

    // The first board is drawn by chance; this makes it a 5x5 one, as the next few are.
    void startRun(int menuSize, const char* button = "30seconds.png") {
        openMenu(menuSize);
        game.tap(button);
        game.scene().m_pZellManager->m_nCurrentLevel = 0;
        game.tap("dot_restart.png");
    }

    void finishRunWith(int solves) {
        for (int i = 0; i < solves; ++i) {
            game.solve();
            game.wait(1);
        }
        // Longer than a 30-second run, so the result is up; a 2-minute run would still be going.
        game.wait(32);
    }

    static int storedBest(int boardSize) {
        // A fresh object reads the saved record, not what the shared instance holds in memory.
        const auto onDisk = engine::makeRef<TimeTrialData>();
        onDisk->init();
        onDisk->updateBoardSize(boardSize);
        return onDisk->halfCount();
    }

    // Empty when no shown label has exactly this text, so it also tells whether a text is up.
    static std::optional<engine::Color> colorOf(const std::string& text) {
        const auto labels = Player::shown<engine::Label>();
        const auto label = std::ranges::find(labels, text, &engine::Label::text);
        return label == labels.end() ? std::nullopt : std::optional((*label)->color());
    }
};

TEST_F(TimeTrialTest, TheClockCountsDownThroughItsColoursAndEndsTheRun) {
    startRun(5, "2minutes.png");
    // The clock shows 121 less the seconds waited: 56 gives 65, or 1:05, and 111 gives 0:10.
    game.wait(56);
    EXPECT_EQ(colorOf("1:05"), engine::kWhite);
    game.wait(55);
    EXPECT_EQ(colorOf("0:10"), (engine::Color{255, 60, 0}));
    game.wait(5);
    EXPECT_EQ(colorOf("0:05"), (engine::Color{255, 0, 0}));
    game.wait(5);
    EXPECT_THAT(game.texts(), IsSupersetOf({"0:00", "Time is up!", "You solved 0 puzzles \n in 2 minutes"}));
    EXPECT_EQ(game.javaCalls.back(), "loadInterstitialAd()");
}

TEST_F(TimeTrialTest, EachRunCountsFromZeroAgainstTheRecordAsItStands) {
    startRun(5);
    finishRunWith(2);
    EXPECT_THAT(game.texts(), IsSupersetOf({"New Record!", "SOLVED 2", "BOARD 3",
                                            "You solved 2 puzzles \n in 30 seconds"}));

    game.tap("alert_next.png");
    EXPECT_THAT(game.texts(), Contains("SOLVED 0"));
    // Two solves again merely equal the record of 2, so this is no new one.
    finishRunWith(2);
    EXPECT_THAT(game.texts(), Contains("Time is up!"));

    game.tap("alert_replay.png");
    EXPECT_THAT(game.texts(), ElementsAre("2 solved"));
    EXPECT_THAT(saves::records(PackRegular), IsEmpty());
}

TEST_F(TimeTrialTest, ARunChosenAtAnotherSizeDoesNotLowerTheBoardsRecord) {
    // The run is opened from size 8 but played on 5x5, so its 1 solve must be set against the 9
    // stored for 5.
    TimeTrialData::shareInstance()->updateHalfCount(9, 5);
    startRun(8);
    finishRunWith(1);
    EXPECT_THAT(game.texts(), Contains("Time is up!"));
    EXPECT_EQ(storedBest(5), 9);
}

TEST_F(TimeTrialTest, ASolveFoundAfterTimeIsUpCountsForNothing) {
    startRun(5);
    while (!colorOf("Time is up!")) {
        game.frame(0.25);
    }
    // The board is blocked by now, but the hint button is not.
    for (int track = 0; track < game.trackCount(); ++track) {
        game.tap("dot_hint.png");
    }
    game.wait(40);
    EXPECT_THAT(game.texts(), IsSupersetOf({"0:00", "SOLVED 0", "Time is up!", "FILL : 100 %"}));
    EXPECT_EQ(storedBest(5), 0);
}

TEST_F(TimeTrialTest, ThePickerReturnsWithTheChosenSizeOrTheOldOne) {
    openMenu(0);
    game.tap("boardsize_5x5.png");
    EXPECT_EQ(game.soundNames().back(), "sound1.mp3");
    // The picker is open when a round starts; the first tap picks a size and the second, on the
    // menu, opens it again. After 10x10 the back key closes it with that size kept.
    for (int size = 5; size < 10; ++size) {
        game.tap(engine::format("%dx%d_button.png", size + 1, size + 1));
        game.tap(engine::format("boardsize_%dx%d.png", size + 1, size + 1));
    }
    game.backKey();
    EXPECT_TRUE(game.sees("boardsize_10x10.png"));
    game.tap("left_button.png");
    EXPECT_TRUE(game.sees("training.png"));
}

}  // namespace
}  // namespace tessarine
