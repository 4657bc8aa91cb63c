#include "tools/levels/Difficulty.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "tools/levels/BoardGraph.h"
#include "tools/levels/Winding.h"

namespace levels {
namespace {

constexpr int kPointsPerChoice = 3;
constexpr int kPointsPerBridge = 6;

// A board being solved link by link. Drawn links join the nodes into pieces of path.
class Player {
public:
    explicit Player(const Puzzle& puzzle)
        : m_graph(puzzle.board),
          m_missing(m_graph.nodeCount(), 2),
          m_pieces(m_graph.nodeCount()),
          m_colours(m_graph.nodeCount(), kNoColour),
          m_inSolution(m_graph.linkCount()) {
        std::iota(m_pieces.begin(), m_pieces.end(), 0);
        for (int colour = 0; colour < std::ssize(puzzle.tracks); ++colour) {
            const Track& track = puzzle.tracks[colour];
            for (const int dot : {track.front(), track.back()}) {
                m_missing[dot] = 1;
                m_colours[dot] = colour;
            }
            for (const int link : m_graph.linksOf(track)) {
                m_inSolution[link] = true;
            }
            if (isWall(track)) {
                draw(track.front(), track.back());
            }
        }
    }

    int countChoices() {
        int count = 0;
        while (const std::optional<int> node = narrowestNode()) {
            count += spareWays(*node) > 0 ? 1 : 0;
            stepFrom(*node);
        }
        return count;
    }

private:
    static constexpr int kNoColour = -1;

    int colourAt(int node) const { return m_colours[m_pieces[node]]; }

    // A step may not enter a full node, close a loop or join two colours.
    bool canStep(int from, int to) const {
        return m_missing[to] > 0 && m_pieces[from] != m_pieces[to] &&
               (colourAt(from) == kNoColour || colourAt(to) == kNoColour || colourAt(from) == colourAt(to));
    }

    // Open ways beyond those that the node needs; with none to spare its steps are forced.
    int spareWays(int node) const {
        const auto open = std::ranges::count_if(
            m_graph.exits(node), [&](BoardGraph::Exit exit) { return canStep(node, exit.node); });
        return static_cast<int>(open) - m_missing[node];
    }

    // Forced steps are seen anywhere, but a choice is only made at the tip of a coloured path.
    std::optional<int> narrowestNode() const {
        std::optional<int> narrowest;
        for (int node = 0; node < m_graph.nodeCount(); ++node) {
            if (m_missing[node] == 0) {
                continue;
            }
            const int spare = spareWays(node);
            if (spare == 0) {
                return node;
            }
            if (colourAt(node) != kNoColour && (!narrowest || spare < spareWays(*narrowest))) {
                narrowest = node;
            }
        }
        return narrowest;
    }

    void stepFrom(int node) {
        for (const BoardGraph::Exit exit : m_graph.exits(node)) {
            if (m_inSolution[exit.link] && m_pieces[node] != m_pieces[exit.node]) {
                draw(node, exit.node);
            }
        }
    }

    void draw(int from, int to) {
        --m_missing[from];
        --m_missing[to];
        const int kept = m_pieces[from];
        const int absorbed = m_pieces[to];
        m_colours[kept] = std::max(m_colours[kept], m_colours[absorbed]);
        std::ranges::replace(m_pieces, absorbed, kept);
    }

    BoardGraph m_graph;
    std::vector<int> m_missing;  // by node: links still to be drawn
    std::vector<int> m_pieces;   // by node
    std::vector<int> m_colours;  // by piece
    std::vector<bool> m_inSolution;
};

}  // namespace

int difficulty(const Puzzle& puzzle) {
    return kPointsPerChoice * Player(puzzle).countChoices() + bends(puzzle) +
           kPointsPerBridge * static_cast<int>(puzzle.board.bridges.size());
}

}  // namespace levels
