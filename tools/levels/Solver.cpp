/*
 * Turns a puzzle into clauses for CaDiCaL and asks for a solution other than the stored one. The
 * constructor writes the rules and shuts out the stored tracks; the search then solves repeatedly
 * with the same solver. A model with closed loops is no solution, so its loops become further
 * clauses, while one without them is a second solution. When no model is left, the stored solution
 * stands alone.
 */
#include "tools/levels/Solver.h"

#include <bit>
#include <utility>
#include <vector>

#include <cadical.hpp>

#include "tools/levels/BoardGraph.h"

namespace levels {
namespace {

// These are return values of solve(), which gives 0 when the conflict limit stops it; that becomes
// Undecided.
constexpr int kSatisfiable = 10;
constexpr int kUnsatisfiable = 20;

// The rules as clauses over one variable a link (a path runs along it) and one a node and colour.
class Formula {
public:
    explicit Formula(const Puzzle& puzzle)
        : m_puzzle(puzzle), m_graph(puzzle.board), m_colours(static_cast<int>(puzzle.tracks.size())) {
        m_solver.set("quiet", 1);
        std::vector<int> degrees(m_graph.nodeCount(), 2);
        std::vector<int> storedLinks;
        for (int colour = 0; colour < m_colours; ++colour) {
            const Track& track = puzzle.tracks[colour];
            for (const int dot : {track.front(), track.back()}) {
                degrees.at(dot) = 1;
                addClause({hasColour(dot, colour)});
            }
            const std::vector<int> links = m_graph.linksOf(track);
            storedLinks.insert(storedLinks.end(), links.begin(), links.end());
        }
        for (int node = 0; node < m_graph.nodeCount(); ++node) {
            requireDegree(node, degrees[node]);
            requireOneColour(node);
        }
        for (int link = 0; link < m_graph.linkCount(); ++link) {
            carryColour(link);
        }
        // At least one stored link has to stay unused. Where the stored tracks fill the board,
        // their links already give every node its full degree, so no other solution contains them
        // all and none is lost.
        forbidTogether(storedLinks);
    }

    // The clauses allow closed loops, too many to rule out beforehand; they go as they turn up.
    Verdict findOtherSolution(int conflictLimit) {
        for (;;) {
            // CaDiCaL drops its limits after each solve(), so this has to be set again in every
            // round.
            m_solver.limit("conflicts", conflictLimit);
            const int result = m_solver.solve();
            if (result != kSatisfiable) {
                return result == kUnsatisfiable ? Verdict::Unique : Verdict::Undecided;
            }
            // The model can be read only until the next clause is added, so all loops are
            // collected before any is forbidden.
            const std::vector<std::vector<int>> loops = loopsOfModel();
            if (loops.empty()) {
                return Verdict::Ambiguous;
            }
            for (const std::vector<int>& loop : loops) {
                forbidTogether(loop);
            }
        }
    }

private:
    // Variables begin at 1 because 0 ends a clause. With 12 links and 3 colours, the links take 1
    // to 12, and colour 1 of node 2 is 1 + 12 + 6 + 1 = 20.
    static int isUsed(int link) { return 1 + link; }
    int hasColour(int node, int colour) const { return 1 + m_graph.linkCount() + node * m_colours + colour; }

    void addClause(const std::vector<int>& literals) {
        for (const int literal : literals) {
            m_solver.add(literal);
        }
        m_solver.add(0);
    }

    void forbidTogether(const std::vector<int>& links) {
        for (const int link : links) {
            m_solver.add(-isUsed(link));
        }
        m_solver.add(0);
    }

    // Of any degree + 1 exits one is unused, and of any exits - degree + 1 one is used.
    void requireDegree(int node, int degree) {
        const std::vector<BoardGraph::Exit>& exits = m_graph.exits(node);
        const int exitCount = static_cast<int>(exits.size());
        // With four exits and degree 2, every three exits get two clauses: not all used, which
        // leaves at most two, and not all unused, which leaves at least two.
        for (unsigned subset = 1; subset < 1U << exits.size(); ++subset) {
            const auto addSubset = [&](int sign) {
                for (int i = 0; i < exitCount; ++i) {
                    if ((subset >> i & 1U) != 0) {
                        m_solver.add(sign * isUsed(exits[i].link));
                    }
                }
                m_solver.add(0);
            };
            if (std::popcount(subset) == degree + 1) {
                addSubset(-1);
            }
            if (std::popcount(subset) == exitCount - degree + 1) {
                addSubset(1);
            }
        }
    }

    void requireOneColour(int node) {
        std::vector<int> anyColour;
        for (int colour = 0; colour < m_colours; ++colour) {
            for (const int earlier : anyColour) {
                addClause({-earlier, -hasColour(node, colour)});
            }
            anyColour.push_back(hasColour(node, colour));
        }
        addClause(anyColour);
    }

    void carryColour(int link) {
        const auto [from, to] = m_graph.link(link);
        for (int colour = 0; colour < m_colours; ++colour) {
            // An unused link satisfies both clauses. Along used links the colour of a dot spreads
            // to the path's other end, so a path cannot join dots of different pairs.
            addClause({-isUsed(link), -hasColour(from, colour), hasColour(to, colour)});
            addClause({-isUsed(link), hasColour(from, colour), -hasColour(to, colour)});
        }
    }

    // Follows the model's links from a node until none is left that has not been walked.
    std::vector<int> walk(int node, std::vector<bool>& walked) {
        std::vector<int> links;
        for (bool moved = true; moved;) {
            moved = false;
            for (const BoardGraph::Exit exit : m_graph.exits(node)) {
                if (!walked[exit.link] && m_solver.val(isUsed(exit.link)) > 0) {
                    walked[exit.link] = true;
                    links.push_back(exit.link);
                    node = exit.node;
                    moved = true;
                    break;
                }
            }
        }
        return links;
    }

    std::vector<std::vector<int>> loopsOfModel() {
        std::vector<bool> walked(m_graph.linkCount());
        // A dot has one link, so the walk from a track's first dot takes up the whole path. Links
        // of the model that stay unwalked belong to loops.
        for (const Track& track : m_puzzle.tracks) {
            walk(track.front(), walked);
        }
        std::vector<std::vector<int>> loops;
        for (int node = 0; node < m_graph.nodeCount(); ++node) {
            // Nodes whose links are already walked give an empty list, so each loop is reported
            // once.
            if (std::vector<int> loop = walk(node, walked); !loop.empty()) {
                loops.push_back(std::move(loop));
            }
        }
        return loops;
    }

    const Puzzle& m_puzzle;
    BoardGraph m_graph;
    int m_colours;
    CaDiCaL::Solver m_solver;
};

}  // namespace

Verdict checkUniqueness(const Puzzle& puzzle, int conflictLimit) {
    return Formula(puzzle).findOtherSolution(conflictLimit);
}

}  // namespace levels
