/*
 * Builds a board's graph once, then turns tracks into link numbers. The constructor gives each
 * bridge a second node and joins neighbours through connect, which lists a link under both its
 * ends. linksOf walks those exits from node to node, so the lane by which a track enters a bridge
 * decides where it can leave.
 */
#include "tools/levels/BoardGraph.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace levels {

BoardGraph::BoardGraph(const Board& board) : m_cells(board.cellCount()) {
    std::iota(m_cells.begin(), m_cells.end(), 0);
    std::vector<int> laneUp = m_cells;
    for (const int bridge : board.bridges) {
        laneUp.at(bridge) = static_cast<int>(m_cells.size());
        m_cells.push_back(bridge);
    }

    m_exits.resize(m_cells.size());
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        if (board.column(cell) + 1 < board.columns) {
            connect(cell, cell + 1);
        }
        if (board.row(cell) + 1 < board.rows) {
            // On a 5x5 board whose one bridge is cell 16, laneUp[16] is node 25, so the column
            // runs 11, 25, 21.
            connect(laneUp[cell], laneUp[cell + board.columns]);
        }
    }
}

std::vector<int> BoardGraph::linksOf(const Track& track) const {
    std::vector<int> links;
    int node = track.front();
    for (auto cell = track.begin() + 1; cell != track.end(); ++cell) {
        const std::vector<Exit>& ways = m_exits.at(node);
        const auto way = std::ranges::find(ways, *cell, [this](Exit exit) { return cellOf(exit.node); });
        if (way == ways.end()) {
            throw std::invalid_argument("a track jumps, or turns on a bridge");
        }
        links.push_back(way->link);
        node = way->node;
    }
    return links;
}

void BoardGraph::connect(int from, int to) {
    // Both exits must be added before the link, while linkCount() is still the index it will get.
    m_exits[from].push_back({.link = linkCount(), .node = to});
    m_exits[to].push_back({.link = linkCount(), .node = from});
    m_links.push_back({.from = from, .to = to});
}

}  // namespace levels
