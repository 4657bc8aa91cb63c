#include "tools/levels/Weaver.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "tools/levels/BoardGraph.h"
#include "tools/levels/Winding.h"

namespace levels {
namespace {

// What the search minimises. It passes through states with faults, but only returns one without.
constexpr int kCostOfFault = 60;
constexpr int kCostOfWrongCount = 90;
constexpr int kCostOfStraight = 30;
constexpr int kCostOfMissingLength = 8;
constexpr int kGainOfBend = 2;  // much more, and the boards turn into diagonal staircases
constexpr int kGainOfDetour = 1;

// Tracks shorter than this give themselves away.
constexpr int kGoodLength = 6;

// The temperature is the rise in cost that is accepted half of the time.
constexpr int kHottest = 20;
constexpr int kCoolEnough = 10;
constexpr int kCoolest = 6;
constexpr int kMovesPerNodeAndDegree = 40;
constexpr int kMovesPerCut = 8;

// Like a track, but of the graph's nodes.
using Strand = std::vector<int>;

struct Rating {
    int faults = 0;
    int cost = 0;
};

// Starts with a strand on every node and joins, cuts and regrows them while the temperature falls.
class Weaver {
public:
    Weaver(const Puzzle& frame, int pathCount, Random& random)
        : m_frame(frame),
          m_graph(frame.board),
          m_pathCount(pathCount),
          m_random(random),
          m_owners(m_graph.nodeCount(), 0),
          m_marks(m_graph.nodeCount()) {
        for (const Track& wall : frame.tracks) {
            m_owners[wall.front()] = m_owners[wall.back()] = kWall;
        }
        for (int node = 0; node < m_graph.nodeCount(); ++node) {
            if (m_owners[node] != kWall) {
                add({node}, rate({node}));
            }
        }
    }

    std::optional<Puzzle> run() {
        for (m_temperature = kHottest; m_temperature >= kCoolest; --m_temperature) {
            for (int move = 0; move < kMovesPerNodeAndDegree * m_graph.nodeCount(); ++move) {
                tryMove();
                // Holding out for the cheapest state would give the same few small boards again and again.
                if (m_temperature <= kCoolEnough && m_faults == 0 && strandCount() == m_pathCount) {
                    return toPuzzle();
                }
            }
        }
        return std::nullopt;
    }

private:
    static constexpr int kWall = -1;

    int strandCount() const { return static_cast<int>(m_strands.size()); }

    void tryMove() {
        const int index = m_random.indexInto(m_strands);
        if (m_random.below(kMovesPerCut) == 0) {
            tryCut(index);
        } else {
            tryGrow(index);
        }
    }

    void tryCut(int index) {
        const Strand& strand = m_strands[index];
        const auto cut = strand.begin() + m_random.indexInto(strand);
        m_first.assign(cut, strand.end());
        m_second.assign(strand.begin(), cut);
        propose(index, index);
    }

    // One end of a strand steps onto a neighbour and carries on along the strand that lies there.
    void tryGrow(int index) {
        Strand& strand = m_strands[index];
        if (m_random.coin()) {
            std::ranges::reverse(strand);
        }
        const std::vector<BoardGraph::Exit>& exits = m_graph.exits(strand.back());
        const int node = exits[m_random.indexInto(exits)].node;
        const int otherIndex = m_owners[node];
        if (otherIndex == kWall) {
            return;
        }
        Strand& other = m_strands[otherIndex];
        if (otherIndex != index && m_random.coin()) {
            std::ranges::reverse(other);
        }
        const auto met = std::ranges::find(other, node);
        m_first = strand;
        if (otherIndex == index) {
            std::reverse(m_first.begin() + (met - other.begin()) + 1, m_first.end());
            m_second.clear();
        } else {
            m_first.insert(m_first.end(), met, other.end());
            m_second.assign(other.begin(), met);
        }
        propose(index, otherIndex);
    }

    // Puts m_first and m_second (unless empty) in place of the one or two strands, if the cost allows.
    void propose(int index, int otherIndex) {
        const bool replacesTwo = index != otherIndex;
        const int newCount = strandCount() - (replacesTwo ? 2 : 1) + (m_second.empty() ? 1 : 2);
        const Rating first = rate(m_first);
        const Rating second = m_second.empty() ? Rating{} : rate(m_second);
        const int before = m_ratings[index].cost + (replacesTwo ? m_ratings[otherIndex].cost : 0) +
                           costOfCount(strandCount());
        const int after = first.cost + second.cost + costOfCount(newCount);
        if (after - before > m_random.decaying(m_temperature)) {
            return;
        }
        remove(std::max(index, otherIndex));
        if (replacesTwo) {
            remove(std::min(index, otherIndex));
        }
        add(m_first, first);
        if (!m_second.empty()) {
            add(m_second, second);
        }
    }

    int costOfCount(int count) const { return kCostOfWrongCount * std::abs(count - m_pathCount); }

    Rating rate(const Strand& strand) {
        const Board& board = m_frame.board;
        const int length = static_cast<int>(strand.size());
        writeCells(strand, m_cells);

        int faults = touches(strand) + (length < 3 ? 1 : 0);
        for (const int bridge : board.bridges) {
            const bool endsOnBridge = m_cells.front() == bridge || m_cells.back() == bridge;
            const bool crossesItself = std::ranges::count(m_cells, bridge) > 1;
            faults += endsOnBridge || crossesItself ? 1 : 0;
        }

        const int bendCount = bends(m_cells);
        const int dullness =
            (bendCount == 0 ? kCostOfStraight : 0) + kCostOfMissingLength * std::max(0, kGoodLength - length);
        const int charm = kGainOfBend * bendCount + kGainOfDetour * detour(board, m_cells);
        return {.faults = faults, .cost = kCostOfFault * faults + dullness - charm};
    }

    // Pairs of the strand's nodes that are neighbours on the board but not on the strand.
    int touches(const Strand& strand) {
        ++m_mark;
        int pairs = 0;
        for (const int node : strand) {
            for (const BoardGraph::Exit exit : m_graph.exits(node)) {
                pairs += m_marks[exit.node] == m_mark ? 1 : 0;
            }
            m_marks[node] = m_mark;
        }
        return pairs - (static_cast<int>(strand.size()) - 1);
    }

    void add(const Strand& strand, Rating rating) {
        m_strands.push_back(strand);
        m_ratings.push_back(rating);
        m_faults += rating.faults;
        claimNodes(strandCount() - 1);
    }

    void remove(int index) {
        m_faults -= m_ratings[index].faults;
        std::swap(m_strands[index], m_strands.back());
        std::swap(m_ratings[index], m_ratings.back());
        claimNodes(index);
        m_strands.pop_back();
        m_ratings.pop_back();
    }

    void claimNodes(int index) {
        for (const int node : m_strands[index]) {
            m_owners[node] = index;
        }
    }

    void writeCells(const Strand& strand, Track& cells) const {
        cells.resize(strand.size());
        std::ranges::transform(strand, cells.begin(), [this](int node) { return m_graph.cellOf(node); });
    }

    // The walls come last: they show no colour, and the palette is used from its start.
    Puzzle toPuzzle() const {
        Puzzle puzzle{.board = m_frame.board, .tracks = {}};
        for (const Strand& strand : m_strands) {
            writeCells(strand, puzzle.tracks.emplace_back());
        }
        puzzle.tracks.insert(puzzle.tracks.end(), m_frame.tracks.begin(), m_frame.tracks.end());
        return puzzle;
    }

    const Puzzle& m_frame;
    BoardGraph m_graph;
    int m_pathCount;
    Random& m_random;
    int m_temperature = kHottest;

    std::vector<Strand> m_strands;
    std::vector<Rating> m_ratings;  // by strand
    int m_faults = 0;
    std::vector<int> m_owners;  // by node: its strand, or kWall

    // Scratch space, kept because most moves are refused and should allocate nothing.
    Strand m_first;
    Strand m_second;
    Track m_cells;
    std::vector<int> m_marks;
    int m_mark = 0;
};

}  // namespace

std::optional<Puzzle> weave(const Puzzle& frame, int pathCount, Random& random) {
    return Weaver(frame, pathCount, random).run();
}

}  // namespace levels
