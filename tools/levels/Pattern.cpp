/*
 * Reduces a solved puzzle to the sides that its paths cross in each cell, and compares two such
 * pictures. The constructor stores the picture under all eight symmetries, so resembles needs just
 * one view of the other pattern and tries each of its own against it.
 */
#include "tools/levels/Pattern.h"

#include <algorithm>
#include <cstddef>

namespace levels {
namespace {

// The eight symmetries of a rectangle are the combinations of these three bits.
constexpr unsigned kMirrorColumns = 1;
constexpr unsigned kMirrorRows = 2;
constexpr unsigned kTranspose = 4;

constexpr std::uint8_t kLeft = 1;
constexpr std::uint8_t kRight = 2;
constexpr std::uint8_t kBelow = 4;
constexpr std::uint8_t kAbove = 8;

constexpr std::size_t kMostCellsPerDifference = 5;

// Mirrors first, then transposes. A transposed board is board.rows wide, so on 5 columns and 6
// rows cell 7 (column 2, row 1) goes to 2 * 6 + 1 = 13.
int imageOf(int cell, const Board& board, unsigned symmetry) {
    const int x =
        (symmetry & kMirrorColumns) != 0 ? board.columns - 1 - board.column(cell) : board.column(cell);
    const int y = (symmetry & kMirrorRows) != 0 ? board.rows - 1 - board.row(cell) : board.row(cell);
    return (symmetry & kTranspose) != 0 ? x * board.rows + y : y * board.columns + x;
}

}  // namespace

Pattern::Pattern(const Puzzle& puzzle) {
    for (unsigned symmetry = 0; symmetry < m_views.size(); ++symmetry) {
        m_views[symmetry] = viewOf(puzzle, symmetry);
    }
}

bool Pattern::resembles(const Pattern& other) const {
    const View& theirs = other.m_views.front();
    const std::size_t cells = theirs.sides.size();
    return std::ranges::any_of(m_views, [&](const View& ours) {
        // Equal widths and equal cell counts also mean equal heights, so the cells can be compared
        // by index.
        if (ours.columns != theirs.columns || ours.sides.size() != cells) {
            return false;
        }
        std::size_t differences = 0;
        for (std::size_t cell = 0; cell < cells; ++cell) {
            // With 25 cells, four differences still count as alike (20 < 25), while the fifth ends
            // the comparison (25 >= 25).
            if (ours.sides[cell] != theirs.sides[cell] && ++differences * kMostCellsPerDifference >= cells) {
                return false;
            }
        }
        return true;
    });
}

Pattern::View Pattern::viewOf(const Puzzle& puzzle, unsigned symmetry) {
    const Board& board = puzzle.board;
    View view{.columns = (symmetry & kTranspose) != 0 ? board.rows : board.columns,
              .sides = std::vector<std::uint8_t>(board.cellCount())};
    for (const Track& track : puzzle.tracks) {
        for (std::size_t i = 1; i < track.size(); ++i) {
            const auto [low, high] =
                std::minmax({imageOf(track[i - 1], board, symmetry), imageOf(track[i], board, symmetry)});
            // Steps are judged after the mapping, since a transposed view turns a step across into
            // a step up. Sorting the two cells makes the direction of the track irrelevant.
            const bool across = high - low == 1;
            view.sides.at(low) |= across ? kRight : kAbove;
            view.sides.at(high) |= across ? kLeft : kBelow;
        }
    }
    return view;
}

}  // namespace levels
