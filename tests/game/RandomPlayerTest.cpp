// A player who does anything at any moment. For a long run by hand:
//
//     TESSARINE_EVENTS=1000000 TESSARINE_SEED=7 build/sanitize/tessarine_tests --gtest_filter='RandomPlayer*'
//     >/dev/null
#include <set>

#include "Classes/AlertBuyHint.h"
#include "Classes/AlertLayer.h"
#include "Classes/AlertLayerFree.h"
#include "Classes/GameApplication.h"
#include "Classes/GameLayer.h"
#include "Classes/GameLayerFree.h"
#include "Classes/Layer/AboutMenuLayer.h"
#include "Classes/Layer/BoardSizeLayer.h"
#include "Classes/Layer/HelpLayer.h"
#include "Classes/Layer/LevelSelectBGLayer.h"
#include "Classes/Layer/LevelpackMenuLayer.h"
#include "Classes/Layer/MainMenu.h"
#include "Classes/Layer/SettingMenuLayer.h"
#include "Classes/Layer/TimeTrialMenuLayer.h"
#include "engine/core/Random.h"
#include "tests/GameTest.h"

// AddressSanitizer's; null in a build without it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace tessarine {
namespace {

using engine::Point;

// Feeds the game a seeded stream of random touches, key presses, frames and application events,
// and checks that ratings never drop and the heap stays level. playOneEvent picks each event by
// weight and relaunches the game when it has ended. noteScreen then records which layers were
// shown and whether a reset was on offer, which expectNoRatingWentDown needs at its next check.
// The test seeds the engine's generator once, before the first launch, and every choice made here
// draws from it.
int numberFromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? engine::parseInt(text) : usual;
}

class RandomPlayerTest : public GameTest {
protected:
    // Gives 0 to limit - 1, so limit must be above zero.
    static int below(int limit) { return static_cast<int>(engine::randomGenerator()() % limit); }

    // x runs from -20 to 659 and y from -20 to 979, so some touches fall left of or below the
    // window.
    static Point anywhere() {
        return {static_cast<float>(below(680) - 20), static_cast<float>(below(1000) - 20)};
    }

    // Mostly on a button or a picture, since blind taps would seldom get far.
    template <class T>
    static Point onSome() {
        // With nothing of that class on the screen the tap goes anywhere, which also keeps below
        // from getting a limit of 0.
        const auto nodes = Player::shown<T>();
        return nodes.empty() ? anywhere()
                             : nodes[below(static_cast<int>(nodes.size()))]->boxInWindow().centre();
    }

    static bool seesBoard() { return !Player::shown<PlayLayer>().empty(); }

    // Finger 3 is not among the fingers 0 to 2 of moveAFinger, so this tap can come while those
    // are held down. No frame runs here, so it can also land in the middle of a fade.
    void tapWithoutWaiting(Point location) {
        game.press(location, 3);
        game.lift(location, 3);
    }

    // Of ten draws two press, seven move and one lifts or cancels. Nothing checks whether the
    // finger is already down, so moves without a press and repeated presses are part of the test.
    void moveAFinger() {
        const int finger = below(3);
        Point& location = m_fingers.at(finger);
        const int kind = below(10);
        if (kind < 2) {
            location = below(4) == 0 ? anywhere() : onSome<engine::Sprite>();
            game.press(location, finger);
        } else if (kind < 9) {
            // The reference writes the step back to m_fingers, so successive moves form a path of
            // 50 point steps that may leave the window.
            location =
                location + std::array{Point{50, 0}, Point{-50, 0}, Point{0, 50}, Point{0, -50}}.at(below(4));
            game.move(location, finger);
        } else {
            game.touch(below(4) == 0 ? engine::TouchPhase::Cancelled : engine::TouchPhase::Ended, location,
                       finger);
        }
    }

    void playWell() {
        if (!seesBoard()) {
            // On a level grid this opens one of the first levels.
            tapWithoutWaiting({140 + 90 * static_cast<float>(below(5)), 680});
        } else if (below(3) == 0) {
            game.drawSolution(below(4));
        } else {
            // Draws one track picked from all of them, walls included, so boards are often left
            // half solved.
            game.drag(game.solution(below(game.trackCount())));
        }
    }

    void doSomethingRare() {
        switch (below(8)) {
            case 0:
                fadeTo(AboutMenuLayer::scene);
                break;
            case 1:
                // The number is drawn when the scene is built, not when the event is chosen.
                fadeTo([] { return TimeTrialMenuLayer::scene(below(12)); });
                break;
            case 2:
                GameApplication::initRenderer(640, 960);
                break;
            case 3:
                game.wait(31);
                break;
            case 4:
                // The game stays in the background until playOneEvent or heapOnTheMainMenu brings
                // it back, so other events also reach it there.
                engine::Application::enterBackground();
                break;
            default:
                game.director().handleBackKey();
        }
    }

    // The limits are cumulative percentages: 50 finger events, 5 button taps, 12 good moves, 2
    // rare events, 6 returns to the foreground and 25 frames. A draw of 68 is a rare event, about
    // 800 of them in 40000.
    void playOneEvent() {
        const int kind = below(100);
        if (kind < 50) {
            moveAFinger();
        } else if (kind < 55) {
            tapWithoutWaiting(onSome<engine::MenuItem>());
        } else if (kind < 67) {
            playWell();
        } else if (kind < 69) {
            doSomethingRare();
        } else if (kind < 75) {
            engine::Application::enterForeground();
        } else {
            game.frame(below(3) == 0 ? 1.0 / 60 : 0.25);
        }
        if (game.director().hasEnded()) {
            game.launch();
        }
    }

    void noteScreen() {
        for (const engine::Layer* layer : Player::shown<engine::Layer>()) {
            // Dereferencing gives the name of the object's own class, not engine::Layer, so it
            // matches the names in expectToHaveSeen.
            m_layersSeen.insert(typeid(*layer).name());
        }
        // Stays set until the next rating check, since the button may be gone from the screen by
        // then.
        m_mayHaveReset = m_mayHaveReset || game.sees("reset_progress.png");
    }

    void expectNoRatingWentDown() {
        for (int number = 1; number <= kPackCount; ++number) {
            const auto pack = static_cast<PackNumber>(number);
            saves::Records now = saves::records(pack);
            // Empty records count as a reset only if the button was seen since the last check, and
            // never for the challenge pack. Otherwise an emptied pack is compared with its old
            // records like any other.
            const bool wasReset = m_mayHaveReset && pack != PackChallenge && now.empty();
            for (const auto& [level, before] : wasReset ? saves::Records{} : m_records[pack]) {
                ASSERT_GE(starsOf(toLevelMode(now[level].mode)), starsOf(toLevelMode(before.mode)))
                    << packStoreName(pack) << ' ' << level;
            }
            // Counts packs that differ from the last check, so several new records in one pack add
            // 1.
            m_changes += now == m_records[pack] ? 0 : 1;
            m_records[pack] = now;
        }
        m_mayHaveReset = false;
    }

    // The two draw lists keep the room of their largest frame, which must not pass for a leak later.
    void drawMoreThanAnyBoardNeeds() {
        auto* crowd = engine::create<engine::SceneNode>();
        for (int i = 0; i < 20000; ++i) {
            crowd->addChild(engine::Sprite::createPlain({1, 1}));
        }
        game.director().runningScene()->addChild(crowd);
        // Two frames, so that both draw lists get to hold the crowd before it is removed.
        game.frame();
        game.frame();
        crowd->removeFromParent();
    }

    // Brings the game to the same state before each reading: in the foreground, running, and on
    // the main menu. Readings from different screens could not be compared.
    std::size_t heapOnTheMainMenu() {
        engine::Application::enterForeground();
        game.frame();
        if (game.director().hasEnded()) {
            game.launch();
        }
        game.open(MainMenu::scene);
        return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : 0;
    }

    template <class... Layers>
    void expectToHaveSeen() const {
        EXPECT_THAT(m_layersSeen, IsSupersetOf({typeid(Layers).name()...}));
    }

    std::array<Point, 3> m_fingers;
    std::set<std::string> m_layersSeen;
    std::map<PackNumber, saves::Records> m_records;
    bool m_mayHaveReset = false;
    int m_changes = 0;
};

TEST_F(RandomPlayerTest, NeverCrashesLeaksOrLowersARating) {
    const int seed = numberFromEnvironment("TESSARINE_SEED", 1);
    const int events = numberFromEnvironment("TESSARINE_EVENTS", 40000);
    std::cerr << "seed " << seed << ", " << events << " events\n";
    engine::randomGenerator().seed(seed);
    saves::setValue(saves::kSettings, "totalsolved", "10");
    game.launch();
    // Has to come before the first heap reading, so that the room is already part of it.
    drawMoreThanAnyBoardNeeds();

    std::vector<std::size_t> heap;
    for (int event = 1; event <= events; ++event) {
        playOneEvent();
        noteScreen();
        if (event % 10 == 0) {
            ASSERT_NO_FATAL_FAILURE(expectNoRatingWentDown()) << "event " << event;
            game.forgetOutput();
        }
        // With 40000 events the heap is read after 10000, 20000, 30000 and 40000.
        if (event % (events / 4) == 0) {
            heap.push_back(heapOnTheMainMenu());
            std::cerr << event << " events: " << m_changes << " changes of records, heap "
                      << heap.back() / 1024 << " KiB\n";
        }
    }

    // The first reading comes after a quarter of the run, when the game has warmed up. From there
    // to the last one the heap may grow by less than 262144 bytes.
    EXPECT_LT(heap.back(), heap.front() + (256 << 10));
    // Without any change of records the rating check would have compared nothing.
    EXPECT_GT(m_changes, 0);
    expectToHaveSeen<MainMenu, LevelpackMenuLayer, LevelSelectBGLayer, SettingMenuLayer, GameLayer,
                     GameLayerFree, AlertLayer, AlertLayerFree, AlertBuyHint, TimeTrialMenuLayer,
                     BoardSizeLayer, AboutMenuLayer, HelpLayer>();
}

}  // namespace
}  // namespace tessarine
