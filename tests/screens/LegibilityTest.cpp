// Texts whose size steps with the window's width while their places scale smoothly.
#include "Classes/Layer/TimeTrialMenuLayer.h"
#include "Classes/TopBar.h"
#include "tests/GameTest.h"

namespace tessarine {
namespace {

engine::Rect boxOf(const std::string& textStart) {
    for (const engine::Label* label : Player::shown<engine::Label>()) {
        if (label->text().starts_with(textStart)) {
            return label->boxInWindow();
        }
    }
    throw std::runtime_error("no text begins with " + textStart);
}

TEST(LegibilityTest, TextsKeepClearOfTheirNeighboursAndLargeEnoughToRead) {
    for (const desktop::DeviceSize window : {desktop::DeviceSize{540, 960}, {640, 960}, {1536, 2048}}) {
        SCOPED_TRACE(window.width);
        Player game(window);
        game.launch();
        game.open([] { return TimeTrialMenuLayer::scene(5); });
        game.tap("30seconds.png");
        game.wait(32);
        EXPECT_LE(boxOf("0:00").top(), kHintButton.bounds().bottom() + 0.01);
        EXPECT_LE(boxOf("You solved").top(), boxOf("Time is up!").bottom() + 0.01);

        game.launch();
        game.tap("training.png");
        const engine::Label& count = *Player::shown<engine::Label>().front();
        EXPECT_GT(count.fontSize() * count.boxInWindow().size.height / count.size().height, 15);
    }
}

}  // namespace
}  // namespace tessarine
