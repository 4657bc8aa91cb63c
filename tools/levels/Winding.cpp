/*
 * Measures how much paths wind, using only differences between cell numbers: a step along a row
 * changes the number by 1. The counts per track are summed over the puzzle, and isWinding weighs
 * the sums against the board's size. It multiplies instead of dividing, so nothing is rounded.
 */
#include "tools/levels/Winding.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <set>

namespace levels {
namespace {

constexpr int kMostCellsPerBend = 5;
constexpr int kMostCellsPerDetourStep = 7;
constexpr int kFewestTracksPerStraight = 4;

bool crossesEveryGridLine(const Puzzle& puzzle) {
    const Board& board = puzzle.board;
    std::set<int> columnsEntered;
    std::set<int> rowsEntered;
    for (const Track& track : puzzle.tracks) {
        for (std::size_t i = 1; i < track.size(); ++i) {
            const auto [low, high] = std::minmax(track[i - 1], track[i]);
            // The larger cell lies just past the line that the step crosses, so its column or row
            // names that line. The first column and row are never entered this way, hence the - 1
            // below.
            if (high - low == 1) {
                columnsEntered.insert(board.column(high));
            } else {
                rowsEntered.insert(board.row(high));
            }
        }
    }
    return std::ssize(columnsEntered) == board.columns - 1 && std::ssize(rowsEntered) == board.rows - 1;
}

}  // namespace

int bends(const Track& track) {
    int count = 0;
    for (std::size_t i = 2; i < track.size(); ++i) {
        // On a board five wide, cells 6, 7, 12 give steps of 1 and 5, which is one bend.
        count += track[i] - track[i - 1] != track[i - 1] - track[i - 2] ? 1 : 0;
    }
    return count;
}

int bends(const Puzzle& puzzle) {
    return std::accumulate(puzzle.tracks.begin(), puzzle.tracks.end(), 0,
                           [](int count, const Track& track) { return count + bends(track); });
}

int detour(const Board& board, const Track& track) {
    return static_cast<int>(track.size()) - 1 - board.distance(track.front(), track.back());
}

int detour(const Puzzle& puzzle) {
    return std::accumulate(puzzle.tracks.begin(), puzzle.tracks.end(), 0, [&](int steps, const Track& track) {
        return steps + detour(puzzle.board, track);
    });
}

bool isWinding(const Puzzle& puzzle) {
    int paths = 0;
    int straightPaths = 0;
    for (const Track& track : puzzle.tracks) {
        if (!isWall(track)) {
            ++paths;
            straightPaths += bends(track) == 0 ? 1 : 0;
        }
    }
    const int cells = puzzle.board.cellCount();
    // A board of 25 cells needs 5 bends and 4 steps of detour; 7 paths may include one straight
    // one, 8 may include two.
    return bends(puzzle) * kMostCellsPerBend >= cells && detour(puzzle) * kMostCellsPerDetourStep >= cells &&
           straightPaths * kFewestTracksPerStraight <= paths && crossesEveryGridLine(puzzle);
}

}  // namespace levels
