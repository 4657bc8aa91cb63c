// The fixture of every test that plays the game. No such test may meet a missing asset.
#pragma once

#include <gmock/gmock.h>

#include "tests/harness/Player.h"

namespace desktop {

inline std::ostream& operator<<(std::ostream& out, DeviceSize size) {
    return out << size.width << 'x' << size.height;
}

}  // namespace desktop

namespace harness::saves {

inline std::ostream& operator<<(std::ostream& out, const Record& record) {
    return out << record.mode << " in " << record.best;
}

}  // namespace harness::saves

namespace tessarine {

using namespace testing;
using harness::Cells;
using harness::Player;
namespace saves = harness::saves;

// From 480 to 1600 wide in every class of width, each at 3:4, 9:16 and 9:21.
inline std::vector<desktop::DeviceSize> portraitDevices() {
    std::vector<desktop::DeviceSize> devices;
    for (const int width : {480, 540, 600, 720, 768, 800, 1080, 1200, 1600}) {
        for (const int height : {width * 4 / 3, width * 16 / 9, width * 21 / 9}) {
            devices.push_back({width, height});
        }
    }
    return devices;
}

class GameTest : public Test {
protected:
    explicit GameTest(harness::Screen screen = harness::Screen::None) : game({}, screen) {}

    void TearDown() override { EXPECT_THAT(game.missingAssets, IsEmpty()); }

    Player game;
};

// For a player who is past the tutorial and the guides, and has the Challenge open.
class SeasonedGameTest : public GameTest {
protected:
    explicit SeasonedGameTest(harness::Screen screen = harness::Screen::None) : GameTest(screen) {
        saves::skipIntroductions();
    }
};

}  // namespace tessarine
