// A board as a graph in which every node lies on exactly one path. A plain cell is one node; a bridge is
// two, a lane across and a lane up, so paths cross it straight with no rule of their own.
#pragma once

#include <vector>

#include "tools/levels/Puzzle.h"

namespace levels {

class BoardGraph {
public:
    struct Link {
        int from;
        int to;
    };
    struct Exit {
        int link;
        int node;
    };

    explicit BoardGraph(const Board& board);

    // Node c is cell c (on a bridge, the lane across); the lanes up follow the last cell.
    int nodeCount() const { return static_cast<int>(m_exits.size()); }
    int cellOf(int node) const { return m_cells[node]; }
    int linkCount() const { return static_cast<int>(m_links.size()); }
    const Link& link(int index) const { return m_links[index]; }
    const std::vector<Exit>& exits(int node) const { return m_exits[node]; }

    // The links that a track runs along, in its order. Throws std::invalid_argument if it jumps.
    std::vector<int> linksOf(const Track& track) const;

private:
    void connect(int from, int to);

    std::vector<int> m_cells;
    std::vector<Link> m_links;
    std::vector<std::vector<Exit>> m_exits;
};

}  // namespace levels
