/*
 * Answers questions about cells and walls from column and row arithmetic and plain searches.
 */
#include "tools/levels/Puzzle.h"

#include <algorithm>
#include <cstdlib>

namespace levels {

bool Board::isBridge(int cell) const {
    return std::ranges::find(bridges, cell) != bridges.end();
}

bool Board::isOnEdge(int cell) const {
    return column(cell) == 0 || column(cell) == columns - 1 || row(cell) == 0 || row(cell) == rows - 1;
}

int Board::distance(int from, int to) const {
    // Indices alone would mislead: on five columns, cells 4 and 5 are 4 + 1 = 5 steps apart.
    return std::abs(column(from) - column(to)) + std::abs(row(from) - row(to));
}

bool hasWalls(const Puzzle& puzzle) {
    return std::ranges::any_of(puzzle.tracks, isWall);
}

}  // namespace levels
