// Plays the real game on a Device as a person does: by what is on the screen, through the touch dispatch.
// Asking for something that is not on the screen throws std::runtime_error.
#pragma once

#include "Classes/PlayLayer.h"
#include "Classes/PlayScene.h"
#include "tests/harness/Device.h"
#include "tests/harness/Saves.h"

namespace harness {

// Cell indexes: column + row x columns.
using Cells = std::vector<int>;
Cells indexesOf(const tessarine::NodeList& nodes, const tessarine::ZellGrid& board);

class Player : public Device {
public:
    using Device::Device;
    ~Player() override;

    // Starts the game as a new process would, on whatever is in the save directory.
    void launch();

    // Goes straight to a screen that no button leads to.
    void open(const std::function<engine::Scene*()>& buildScene);

    // Every node of that class that is shown inside the window, in drawing order.
    template <class T>
    static std::vector<T*> shown() {
        std::vector<T*> nodes;
        const engine::Rect window{{}, engine::windowSize()};
        director().runningScene()->forEachNode([&](engine::SceneNode& node) {
            if (auto* wanted = dynamic_cast<T*>(&node);
                wanted && node.isShown() && window.contains(node.boxInWindow().centre())) {
                nodes.push_back(wanted);
            }
        });
        return nodes;
    }

    static std::vector<engine::Sprite*> picturesNamed(const std::string& fileName);
    static bool sees(const std::string& fileName) { return !picturesNamed(fileName).empty(); }
    static std::vector<std::string> texts();

    // The topmost picture of that name, or label of that text.
    static engine::Rect boxOf(const std::string& pictureOrText);
    static Point find(const std::string& pictureOrText) { return boxOf(pictureOrText).centre(); }
    void tap(const std::string& pictureOrText) { tapAt(find(pictureOrText)); }

    // From the main menu to the pack's level grid.
    void openPack(tessarine::PackNumber pack);

    // On a level grid. Positive turns to later pages.
    void turnPages(int pages);
    void tapLevel(int level);

    // Unlocks the level behind the game's back, launches, and goes to it through the menus.
    void launchAt(tessarine::PackNumber pack, int level);

    static tessarine::PlayScene& scene();
    static tessarine::PlayLayer& layer();
    static tessarine::ZellGrid& board() { return *scene().m_pZellManager->m_pGrid; }
    static int trackCount() { return board().m_pTracks->size(); }
    static Cells path(int track);
    static Cells solution(int track);
    static Point centreOf(int cell);
    static float cellEdge() { return centreOf(1).x - centreOf(0).x; }

    // `hold` leaves the finger down on the last cell.
    static void hold(const Cells& cells);
    static void drag(const Cells& cells);

    // Draws every track but the walls, after so many wasted moves.
    static void drawSolution(int wastedMoves = 0);

    // The same, and waits for the status check to notice.
    void solve(int wastedMoves = 0);

    // Waits until no tutorial hand is moving.
    void watchTheHand();

    // As a patient learner: watches each demonstration, then draws the first track that is not yet right.
    void followTutorial();

    // Taps next in the result dialog and waits until the new board takes touches.
    void goToNextLevel();

private:
    void quit();
};

}  // namespace harness
