// The fixture of every test that plays the game. No such test may meet a missing asset.
#pragma once

#include <gmock/gmock.h>

#include "tests/harness/Player.h"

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
