// Measures the optimised game at 640x960 beside a bare window, and prints the figures to standard error.
#include <ctime>

#include <GLES2/gl2.h>

#include "Measures.h"
#include "desktop/Host.h"
#include "desktop/MainLoop.h"
#include "engine/core/Handle.h"
#include "tests/harness/Player.h"

namespace benchmark {
namespace {

using namespace tessarine;
using harness::Player;

// The reach is an upper limit, and a figure equal to it still passes. A miss is printed and
// nothing more: the exit status does not depend on it.
void print(const char* figure, double measured, const char* unit, double reach,
           const std::string& basis = "") {
    std::fprintf(stderr, "%-44s %8.2f %-4s %-6s reach %7.2f  %s\n", figure, measured, unit,
                 measured <= reach ? "ok" : "MISSED", reach, basis.c_str());
}

// The first frame is counted from just before the command is started, so it includes the shell and
// the loading of the program. The frame time is 0 for launch_game, which measures none.
struct Launch {
    double firstFrameMs;
    double peakMiB;
    double frameMs;
};

// Runs the shell command, and reads the line that its program prints with reportLaunch.
Launch launchOnce(const std::string& command) {
    const double start = nowMs();
    // pclose waits for the program to end, so one launch is over before the next begins.
    const engine::Handle<FILE, pclose> output(popen(command.c_str(), "r"));
    std::array<char, 256> line{};
    while (output && std::fgets(line.data(), line.size(), output.get())) {
        Launch launch{};
        double firstFrameAt = 0;
        // Other output fails to match and is passed over. When the output ends without a match, or
        // the pipe was not opened, control reaches the throw.
        if (std::sscanf(line.data(), "launched %lf %lf %lf", &firstFrameAt, &launch.peakMiB,
                        &launch.frameMs) == 3) {
            launch.firstFrameMs = firstFrameAt - start;
            return launch;
        }
    }
    throw std::runtime_error(command + " did not start");
}

// Each figure is the median of several launches.
Launch measureLaunch(const std::string& command) {
    // The three medians are taken apart, so they can come from different launches. Of 9 sorted
    // values, the median is the fifth.
    std::vector<double> firstFrameMs;
    std::vector<double> peakMiB;
    std::vector<double> frameMs;
    for (int run = 0; run < 9; ++run) {
        const Launch launch = launchOnce(command);
        firstFrameMs.push_back(launch.firstFrameMs);
        peakMiB.push_back(launch.peakMiB);
        frameMs.push_back(launch.frameMs);
    }
    return {median(firstFrameMs), median(peakMiB), median(frameMs)};
}

// In the real loop and on the wall clock, counting all threads.
double idleCpuPercent(Player& game) {
    desktop::MainLoop loop(game.window());
    const auto runFor = [&](double milliseconds) {
        for (const double end = nowMs() + milliseconds; nowMs() < end;) {
            loop.step();
        }
    };
    // Lets the scene settle first, outside the measurement.
    runFor(1500);
    const std::clock_t before = std::clock();
    runFor(5000);
    // Processor time over the 5 seconds of the second runFor, which the divisor has to match: 0.25
    // seconds of work give 5 %. Several busy threads can take it over 100.
    return 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / 5;
}

// Every cell drawn, but one path pulled back from its last dot, so that no dialog comes up.
void measureFullBoard(Player& game, const Launch& bare) {
    game.launchAt(PackJumbo, 150);
    Player::drawSolution();
    harness::Cells unfinished = Player::solution(0);
    unfinished.pop_back();
    Player::drag(unfinished);
    print("CPU at rest on a full 13x13 board", idleCpuPercent(game), "%", 5);

    engine::DrawList list;
    print("full board: filling the draw list", medianMs(200, [&] { Player::director().fillDrawList(list); }),
          "ms", 1);
    // Counts what the last of the 200 fillings left in the list, so it has to come after them.
    print("full board: draw calls", static_cast<double>(list.batches().size()), "", 60);
    const double frameMs = medianMs(50, [&] {
        // No time passes in this frame, so the view is invalidated to have the board drawn again.
        engine::GLView::shared().invalidate();
        game.frame(0);
        game.window().swap();
        glFinish();
    });
    // The limit follows the machine's speed: a bare frame of 0.5 ms allows 5 ms.
    print("full board: the whole frame, rasterised", frameMs, "ms", 10 * bare.frameMs,
          engine::format("bare %.2f", bare.frameMs));
}

// From the tap to the finished scene; the fade that follows is not counted.
double buildingMs(Player& game, const std::function<engine::Point()>& button,
                  const std::function<void()>& comeBack) {
    std::vector<double> times;
    for (int run = 0; run < 15; ++run) {
        // Looked up anew, because the scene with the button is left and entered again between
        // runs.
        const engine::Point place = button();
        // The press stays untimed: the lift is what sets the button off.
        Player::press(place);
        times.push_back(medianMs(1, [place] { Player::lift(place); }));
        game.waitOutFade();
        // This must end on the scene that shows the button, for the next run to find it.
        comeBack();
    }
    return median(times);
}

void measureSceneBuilding(Player& game) {
    const auto back = [&] { game.backKey(); };
    const auto on = [](const char* picture) { return [picture] { return Player::find(picture); }; };
    harness::saves::solveUpTo(PackChallenge, 149);
    game.launch();
    print("building the Challenge scene", buildingMs(game, on("challenge.png"), back), "ms", 16);
    game.tap("training.png");
    print("building a level grid, no level solved", buildingMs(game, on("9x9mania_button.png"), back), "ms",
          16);
    print("building a level grid, 149 solved", buildingMs(game, on("jumbopack_button.png"), back), "ms", 16);
    game.tap("jumbopack_button.png");
    // The picture to tap is on the last page, and a grid that is returned to has to be paged there
    // again, so the way back turns the pages too.
    game.turnPages(4);
    const auto backToLastPage = [&] {
        back();
        game.turnPages(4);
    };
    print("building a 13x13 pack scene", buildingMs(game, on("star.png"), backToLastPage), "ms", 16);
}

void measureMemoryGrowth(Player& game) {
    game.launch();
    const auto changeScenes = [&](int changes) {
        // A tour makes ten changes: two to open the pack's grid from the main menu, one into the
        // level, three back, and four for the two other scenes. So 900 changes are 90 tours.
        for (int tour = 0; tour < changes / 10; ++tour) {
            game.openPack(PackJumbo);
            game.tapLevel(1);
            for (int step = 0; step < 3; ++step) {
                game.backKey();
            }
            for (const char* button : {"challenge.png", "settings.png"}) {
                game.tap(button);
                game.backKey();
            }
            // Recorded output would otherwise add up over the tours and count as growth.
            game.forgetOutput();
        }
        glFinish();
        return memoryMiB("VmRSS:");
    };
    // The first 100 changes take the one-time costs, and their end is the basis for the next 900.
    const double after100 = changeScenes(100);
    print("memory growth, 100 to 1,000 scene changes", changeScenes(900) - after100, "MiB", 2,
          engine::format("from %.1f", after100));
}

void run() {
    Player game({}, harness::Screen::Offscreen);
    harness::saves::skipIntroductions();

    // The paths reach the shell as variables, so that it takes no character of theirs for its own.
    setenv("TESSARINE_BUILD", desktop::programFolder().c_str(), 1);
    setenv("TESSARINE_SAVES", game.saveFolder().c_str(), 1);
    // The bare figures set the game's limits: a first frame at 200 ms allows 300, and a peak of 60
    // MiB allows 100. With exec the program takes the shell's place.
    const Launch bare = measureLaunch(R"(exec "$TESSARINE_BUILD/bare_window")");
    const Launch real = measureLaunch(R"(exec "$TESSARINE_BUILD/launch_game" --save-dir "$TESSARINE_SAVES")");
    print("launch to the first frame", real.firstFrameMs, "ms", 1.5 * bare.firstFrameMs,
          engine::format("bare %.2f", bare.firstFrameMs));
    print("peak memory on the main menu", real.peakMiB, "MiB", bare.peakMiB + 40,
          engine::format("bare %.2f", bare.peakMiB));

    game.launch();
    print("CPU at rest on the main menu", idleCpuPercent(game), "%", 3);
    game.launch();
    game.openPack(PackRegular);
    print("CPU at rest on a level grid", idleCpuPercent(game), "%", 3);

    measureFullBoard(game, bare);
    measureSceneBuilding(game);
    measureMemoryGrowth(game);
}

}  // namespace
}  // namespace benchmark

int main() {
    try {
        benchmark::run();
        // Missed limits also end here; failure is left to errors such as a program that did not
        // start.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
