// Plays its way to every screen, dialog and pop-up, and saves what the window shows.
#include <cstdio>

#include "Classes/Layer/AboutMenuLayer.h"
#include "Classes/Layer/TimeTrialMenuLayer.h"
#include "tests/harness/Player.h"

namespace {

using namespace tessarine;
namespace saves = harness::saves;

// The parts of the tour share one set of saves and one file counter. Each part starts from what
// the earlier ones left behind, so their order matters, and a picture added in the middle
// renumbers all that follow.
class Photographer : public harness::Player {
public:
    Photographer(desktop::DeviceSize size, std::filesystem::path folder)
        : Player(size, harness::Screen::Offscreen), m_folder(std::move(folder)) {
        std::filesystem::create_directories(m_folder);
    }

    void tour() {
        firstLaunch();
        packs();
        challenge();
        levelGrids();
        sideScreens();
    }

private:
    void shoot(const std::string& name) {
        wait(0.25);
        // The counter goes up before use, so the first file is 01-main-menu-locked.png. Two digits
        // keep the files in order by name up to 99.
        const auto path = m_folder / engine::format("%02d-%s.png", ++m_count, name.c_str());
        if (!pixelsOnScreen().savePng(path)) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }

    // All tracks but the last, which the finger is still drawing.
    void shootInPlay(const std::string& name) {
        int last = trackCount() - 1;
        // Walls are passed over from the back, as no finger draws them. The board needs at least
        // one track that is not a wall, or the index would run below zero.
        while (board().m_pTracks->at(last)->isWall()) {
            --last;
        }
        drawSolution();
        harness::Cells half = solution(last);
        // A track of seven cells is held at its fourth. From three cells up, this stops short of
        // the second dot, so the path is visibly unfinished.
        half.resize(half.size() / 2 + 1);
        hold(half);
        wait(1);
        shoot(name);
        lift(centreOf(half.back()));
    }

    // The finger is still down when the picture is taken. It is lifted at a default point and not
    // on the button, since levelGrids() carries on from the same menu afterwards.
    void shootPressed(const std::string& button, const std::string& name) {
        press(find(button));
        shoot(name);
        lift({});
    }

    // Has to come first, while the challenge is still locked and the later parts have not yet
    // written settings and records.
    void firstLaunch() {
        launch();
        shoot("main-menu-locked");
        tap("challenge_lock.png");
        shoot("main-menu-locked-message");
        wait(2);
        backKey();
        shoot("quit-question");
        tap("No");
        tap("settings.png");
        shoot("settings");
        tap("sound7.png");
        shoot("settings-muted");
        tap("reset_progress.png");
        shoot("reset-question");
        backKey();
        tap("training.png");
        tap("jumbopack_button.png");
        shoot("jumbo-question");
        tap("No");
        tap("regularpack_button.png");
        shoot("grid-new");
        tapLevel(1);
        wait(1);
        shoot("tutorial");
    }

    void packs() {
        saves::skipIntroductions();
        // Set after the introductions are skipped, so that this one notice still turns up when the
        // level is solved.
        saves::setValue(saves::kSettings, "isshowunlockchallenge", "NO");
        launchAt(PackRegular, 72);
        shoot("pack-board");
        shootInPlay("pack-in-play");
        solve();
        shoot("challenge-unlocked");
        tap("alert_close.png");
        shoot("pack-complete");
        goToNextLevel();
        solve();
        shoot("pack-perfect");

        launchAt(PackJumbo, 16);
        shootInPlay("pack-walls");

        // With no hints left, the tap on the hint button brings up the pop-up. The stock is filled
        // again below, so that later parts do not start without hints.
        saves::setValue(saves::kHints, "hints", "0");
        launchAt(PackJumbo, 150);
        shootInPlay("jumbo-in-play");
        tap("dot_hint.png");
        shoot("out-of-hints");
        saves::setValue(saves::kHints, "hints", "12");
    }

    // Reaches the level by winning the one before it: for level 11 it launches at 10, solves that
    // and moves on. Clearing the flag beforehand lets the guide appear once more.
    void shootGuide(const char* flag, int level, const std::string& name) {
        saves::setValue(saves::kSettings, flag, "NO");
        launchAt(PackChallenge, level - 1);
        solve();
        goToNextLevel();
        shoot(name);
        tap("alert_got_it.png");
        wait(1);
    }

    void challenge() {
        saves::setValue(saves::kSettings, "isshowguidehint", "NO");
        launchAt(PackChallenge, 1);
        shoot("guide-hint");
        shootGuide("isshowguidebridge", 11, "guide-bridge");
        shoot("challenge-board");
        // The argument spoils the result on purpose: 3 leads to the picture with one star, 1 to
        // that with two, and none to three stars.
        solve(3);
        shoot("challenge-one-star");
        shootGuide("isshowguideresize", 60, "guide-resize");
        solve(1);
        shoot("challenge-two-stars");

        saves::setValue(saves::kHints, "starbonus", "18");
        launchAt(PackChallenge, 24);
        shootInPlay("challenge-bridges");
        // Clears what shootInPlay() drew, so that solve() starts from an empty board.
        tap("dot_restart.png");
        solve();
        shoot("challenge-free-hint");

        launchAt(PackChallenge, 9);
        shootInPlay("challenge-wall");
        launchAt(PackChallenge, 59);
        shootInPlay("challenge-tall");
        launchAt(PackChallenge, 149);
        shootInPlay("challenge-large");
        tap("dot_restart.png");
        solve();
        shoot("challenge-three-stars");
        goToNextLevel();
        solve();
        shoot("challenge-won");
    }

    void levelGrids() {
        constexpr std::array kModes = {"star", "check", "star", "2star"};
        for (int pack = 1; pack <= kPackCount; ++pack) {
            saves::Records records;
            // Each pack gets 22 more solved levels than the one before, from 12 in the first and
            // 34 in the second up to the cap of 150.
            for (int level = 1; level <= (pack - 1) * 22 + 12 && level <= 150; ++level) {
                // The marks take turns by level % 4, so level 1 gets a check, level 2 a star and
                // level 3 a double star.
                records[level] = {5, kModes.at(level % kModes.size())};
            }
            saves::setRecords(static_cast<PackNumber>(pack), records);
        }
        for (int pack = 1; pack <= kPackCount; ++pack) {
            launch();
            openPack(static_cast<PackNumber>(pack));
            // Turns further by the same 22 levels a pack, in whole pages, to stay near the end of
            // the solved levels.
            turnPages((pack - 1) * 22 / kLevelsPerPage);
            shoot(std::string("grid-") + packStoreName(static_cast<PackNumber>(pack)));
        }
        backKey();
        shoot("pack-menu");
        shootPressed("bonuspack_button.png", "pack-menu-pressed");
        backKey();
        shoot("main-menu");
        shootPressed("training.png", "main-menu-pressed");
    }

    void sideScreens() {
        // The lambda supplies the argument; AboutMenuLayer::scene below needs none and is passed
        // as it is.
        open([] { return TimeTrialMenuLayer::scene(5); });
        tap("30seconds.png");
        solve();
        wait(2);
        shoot("time-trial-run");
        // With the waits inside shoot(), at least 26.5 of the 30 seconds are gone at the next
        // picture, and the 7 seconds after it run past the end.
        wait(24);
        shoot("time-trial-last-seconds");
        wait(7);
        shoot("time-trial-record");
        tap("alert_next.png");
        // Nothing is solved in this run, so the 32 seconds simply let the time run out.
        wait(32);
        shoot("time-trial-time-up");
        tap("alert_replay.png");
        shoot("time-trial-menu");
        tapAt(atHeight(0.7));
        shoot("board-size");

        open(AboutMenuLayer::scene);
        shoot("about");
        tap("howtoplay_button.png");
        shoot("help");
    }

    std::filesystem::path m_folder;
    int m_count = 0;
};

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) {
            throw std::runtime_error("usage: screenshots WxH FOLDER");
        }
        Photographer photographer(desktop::parseDeviceSize(argv[1]), argv[2]);
        photographer.tour();
        // Checked only after the tour, so the pictures are all written even if an asset is
        // missing. The run still fails, and the message names just the first one.
        if (!photographer.missingAssets.empty()) {
            throw std::runtime_error(photographer.missingAssets.front());
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screenshots: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
