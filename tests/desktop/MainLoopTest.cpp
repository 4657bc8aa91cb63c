// What a window under a bare X server cannot be made to do: fingers, minimising, and the Java stand-in.
#include "desktop/JavaStandIn.h"
#include "desktop/MainLoop.h"
#include "tests/GameTest.h"

namespace tessarine {
namespace {

class MainLoopTest : public SeasonedGameTest {
protected:
    MainLoopTest() : SeasonedGameTest(harness::Screen::Offscreen) {}

    void deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        loop.step();
    }

    // SDL gives finger positions as fractions of the window with y down, while cells are placed on
    // 640 x 960 with y up. A centre at (320, 240) becomes (0.5, 0.75).
    void finger(Uint32 type, int cell) {
        SDL_Event event{};
        event.tfinger.type = type;
        // Does not fit in 32 bits, as SDL's finger ids are 64 bits wide.
        event.tfinger.fingerId = 1LL << 40;
        event.tfinger.x = Player::centreOf(cell).x / 640;
        event.tfinger.y = 1 - Player::centreOf(cell).y / 960;
        deliver(event);
    }

    void windowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = id;
        deliver(event);
    }

    desktop::MainLoop loop{game.window()};
};

TEST_F(MainLoopTest, AFastFingerSkipsNoCellAndMinimisingIsTheBackground) {
    game.launchAt(PackRegular, 1);
    // The finger jumps from cell 0 to 20 and is lifted at 23 without a motion to it. The board is
    // five cells wide, so the path has to be filled in down the column and then along the row.
    finger(SDL_FINGERDOWN, 0);
    finger(SDL_FINGERMOTION, 20);
    finger(SDL_FINGERUP, 23);
    EXPECT_THAT(game.path(0), ElementsAre(0, 5, 10, 15, 20, 21, 22, 23));

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(game.areEffectsPaused);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(game.areEffectsPaused);
}

TEST_F(MainLoopTest, AtRestItSleepsFromFrameToFrame) {
    constexpr int kSteps = 30;
    game.launch();
    loop.step();
    const auto start = std::chrono::steady_clock::now();
    for (int step = 0; step < kSteps; ++step) {
        loop.step();
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // One frame of slack is left: 30 steps must take at least 29/60 of a second, about 0.48.
    EXPECT_GE(taken.count(), (kSteps - 1) / 60.0);
}

TEST_F(MainLoopTest, OnlyFinishAppHasAnEffectOnTheDesktop) {
    engine::java::setCaller(std::make_unique<desktop::JavaStandIn>());
    // With no hints left, the hint button leads to the offer to invite friends. The login is then
    // logged and gives no hint.
    saves::setValue(saves::kHints, "hints", "0");
    game.launchAt(PackChallenge, 150);
    game.tap("dot_hint.png");
    game.tap("alert_invitefriends.png");
    EXPECT_EQ(game.timesLogged("FacebookConnectPlugin.login does nothing"), 1);
    EXPECT_EQ(saves::value(saves::kHints, "hints"), "0");

    game.tap("alert_close.png");
    game.solve();
    // step() returns true while the game goes on and false once it has been asked to finish.
    EXPECT_TRUE(loop.step());
    game.tap("alert_ok_btn.png");
    EXPECT_FALSE(loop.step());
}

}  // namespace
}  // namespace tessarine
