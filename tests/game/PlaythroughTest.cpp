// The whole game can be finished, on every kind of device.
#include <set>

#include "Classes/model/LevelCatalogue.h"
#include "Classes/model/LevelString.h"
#include "tests/GameTest.h"

namespace tessarine {
namespace {

// Plays the game from an empty save to its end screen, then tries one board of each grid size from
// three packs on a list of window sizes. solveBoard clears pop-ups and picks between the tutorial
// and plain solving. playPack repeats it level by level, builds the records it expects on the way,
// and compares them with the save at the end. The training packs come first, because the last
// challenge level leads to the end screen.
class PlaythroughTest : public GameTest {
protected:
    void dismissPopUps() {
        for (const char* button : {"alert_got_it.png", "alert_close.png"}) {
            if (game.sees(button)) {
                game.tap(button);
                game.wait(1);
            }
        }
    }

    void solveBoard() {
        dismissPopUps();
        if (game.sees("touch.png")) {
            game.followTutorial();
        } else {
            game.solve();
        }
        dismissPopUps();
    }

    void playPack(PackNumber pack) {
        game.openPack(pack);
        game.tapLevel(1);
        saves::Records perfect;
        for (int level = 1; level <= kLevelsPerPack; ++level) {
            solveBoard();
            // The last challenge level shows no result dialog, so the loop ends before an entry
            // for it goes into perfect. It also skips forgetOutput, which keeps this level's
            // sounds for the finish.wav count.
            if (pack == PackChallenge && level == kLevelsPerPack) {
                break;
            }
            ASSERT_TRUE(game.sees(pack == PackChallenge ? "alert_3stars.png" : "win_board_free.png"))
                << level;
            // Read before goToNextLevel replaces the board. A perfect solution takes one move per
            // track.
            perfect[level] = {game.trackCount(), "star"};
            game.goToNextLevel();
            game.forgetOutput();
        }
        EXPECT_EQ(saves::records(pack), perfect);
    }
};

TEST_F(PlaythroughTest, AllLevelsFromAnEmptySaveDirectory) {
    game.launch();
    for (const PackNumber pack : kTrainingPacks) {
        // An ASSERT inside playPack only returns from playPack, so this wrapper is what stops the
        // test.
        ASSERT_NO_FATAL_FAILURE(playPack(pack)) << packStoreName(pack);
        game.backKey();
        game.backKey();
        EXPECT_THAT(game.texts(), Contains("150 / 150"));
        game.backKey();
    }
    ASSERT_NO_FATAL_FAILURE(playPack(PackChallenge));

    game.wait(5);
    EXPECT_TRUE(game.sees("alert_win.png"));
    EXPECT_THAT(game.soundNames(), Contains("finish.wav").Times(1));
    EXPECT_EQ(saves::value(saves::kSettings, "totalsolved"), "900");
    // Integer division: 149 * 3 = 447 and 447 / 20 = 22, so 27 hints are expected.
    EXPECT_EQ(saves::value(saves::kHints, "hints"), std::to_string(5 + 149 * 3 / 20));
    game.tap("alert_ok_btn.png");
    EXPECT_EQ(game.javaCalls.back(), "finishApp()");
}

// centreOf throws for a cell outside the window, so cell 0 has to be visible before its margin is
// compared.
void expectEveryCellInReach() {
    EXPECT_GE(std::min(Player::centreOf(0).x, Player::centreOf(0).y), Player::cellEdge() / 4);
    const auto cells = Player::picturesNamed("square_cell.png");
    for (const engine::MenuItem* button : Player::shown<engine::MenuItem>()) {
        EXPECT_TRUE(std::ranges::none_of(cells, [&](const auto* cell) {
            return cell->boxInWindow().overlaps(button->boxInWindow());
        })) << button->pictureName();
    }
}

class WindowSizeTest : public TestWithParam<const char*> {};

TEST_P(WindowSizeTest, OneBoardOfEverySizeIsInReachAndCanBeSolved) {
    Player game(desktop::parseDeviceSize(GetParam()));
    saves::skipIntroductions();
    for (const auto& [pack, catalogue] : {std::pair(PackRegular, &levelCatalogueRegular),
                                          {PackJumbo, &levelCatalogueJumbo},
                                          {PackChallenge, &levelCatalogueChallenge}}) {
        std::set<std::pair<int, int>> sizes;
        for (int level = 1; level <= kLevelsPerPack; ++level) {
            const auto info = parseLevel(catalogue->at(level - 1));
            // The insertion succeeds only for the first level with this pair of columns and rows,
            // so later boards of the same size are skipped.
            if (sizes.emplace(info->getGridNumber(), info->getGridRow()).second) {
                SCOPED_TRACE(engine::format("%s %d", packStoreName(pack), level));
                game.launchAt(pack, level);
                expectEveryCellInReach();
                game.solve();
                EXPECT_EQ(saves::records(pack)[level], (saves::Record{info->getCount(), "star"}));
            }
        }
    }
    EXPECT_THAT(game.missingAssets, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, WindowSizeTest,
                         Values("480x640", "480x800", "480x1120", "540x960", "600x1024", "640x960",
                                "720x1280", "768x1024", "800x1280", "1080x1920", "1080x2400", "1536x2048",
                                "1600x2560"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace tessarine
