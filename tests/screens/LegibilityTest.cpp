// Texts whose size steps with the window's width while their places scale smoothly.
#include "Classes/Layer/TimeTrialMenuLayer.h"
#include "Classes/TopBar.h"
#include "tests/GameTest.h"

namespace tessarine {
namespace {

TEST(LegibilityTest, TextsKeepClearOfTheirNeighboursAndLargeEnoughToRead) {
    for (const desktop::DeviceSize window : {desktop::DeviceSize{540, 960}, {640, 960}, {1536, 2048}}) {
        SCOPED_TRACE(window.width);
        Player game(window);
        game.launch();
        game.open([] { return TimeTrialMenuLayer::scene(5); });
        game.tap("30seconds.png");
        // Two seconds more than the run lasts, so the clock stands at 0:00 and the result is up.
        game.wait(32);
        // Heights grow upwards, so the clock's top must not pass the lower edge of the hint
        // button; 0.01 forgives rounding.
        EXPECT_LE(game.boxOf("0:00").top(), kHintButton.bounds().bottom() + 0.01);
        EXPECT_LE(game.boxOf("You solved 0 puzzles \n in 30 seconds").top(),
                  game.boxOf("Time is up!").bottom() + 0.01);

        game.launch();
        game.tap("training.png");
        const engine::Label& count = *Player::shown<engine::Label>().front();
        // Box height over the label's own height is the scale it is shown at, so the product is
        // the font size in window pixels.
        EXPECT_GT(count.fontSize() * count.boxInWindow().size.height / count.size().height, 15);
    }
}

// How far above the window's centre each picture and text of the result dialog stands. The buttons
// must be on the panel.
std::vector<float> heightsInResultDialog(desktop::DeviceSize window, PackNumber pack) {
    Player game(window);
    saves::skipIntroductions();
    game.launchAt(pack, 1);
    game.solve();
    const float shadowAndLip = _SET_SCALE_X(40);
    const engine::Rect panel = game.boxOf(pack == PackChallenge ? "win_board.png" : "win_board_free.png");
    EXPECT_GT(game.boxOf("alert_next.png").bottom(), panel.bottom() + shadowAndLip) << window;

    std::vector<float> heights;
    // Heights are kept in the order in which the nodes are visited, which lets the caller compare
    // two windows node by node.
    game.scene().childByTag(LayerTagAlertLayer)->forEachNode([&](const engine::SceneNode& node) {
        if (!dynamic_cast<const engine::Layer*>(&node)) {
            heights.push_back(node.boxInWindow().centre().y - engine::windowSize().centre().y);
        }
    });
    return heights;
}

TEST(LegibilityTest, OnATallWindowTheResultDialogsHoldTogetherAsAt9To16) {
    // These widths are multiples of 9, so both heights come out whole: 486 gives 1134 at 21:9 and
    // 864 at 16:9.
    for (const int width : {486, 810, 1080, 1593}) {
        for (const PackNumber pack : {PackRegular, PackChallenge}) {
            // Pointwise also fails when the two dialogs differ in their number of nodes.
            EXPECT_THAT(heightsInResultDialog({width, width * 21 / 9}, pack),
                        Pointwise(FloatNear(0.01F), heightsInResultDialog({width, width * 16 / 9}, pack)))
                << width << ' ' << packStoreName(pack);
        }
    }
}

}  // namespace
}  // namespace tessarine
