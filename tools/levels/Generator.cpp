#include "tools/levels/Generator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/levels/Solver.h"
#include "tools/levels/Weaver.h"
#include "tools/levels/Winding.h"

namespace levels {
namespace {

constexpr int kMostAttempts = 100'000;
constexpr int kCellsPerDetourStep = 4;

// Candidates that take longer to prove are dropped, which also keeps the catalogue's test quick.
constexpr int kConflictLimit = 20'000;

// Scatters the bridges and walls over the inner cells; gives nothing if two of them come to lie side by side.
std::optional<Puzzle> drawFrame(const Recipe& recipe, Random& random) {
    Puzzle frame{.board = {.columns = recipe.columns, .rows = recipe.rows, .bridges = {}}, .tracks = {}};
    Board& board = frame.board;
    std::vector<int> taken;
    const auto take = [&](const std::vector<int>& cells) {
        const bool fits = std::ranges::all_of(cells, [&](int cell) {
            return !board.isOnEdge(cell) &&
                   std::ranges::all_of(taken, [&](int other) { return board.distance(cell, other) > 1; });
        });
        taken.insert(taken.end(), cells.begin(), cells.end());
        return fits;
    };

    for (int i = 0; i < recipe.bridges; ++i) {
        board.bridges.push_back(random.below(board.cellCount()));
        if (!take({board.bridges.back()})) {
            return std::nullopt;
        }
    }
    for (int i = 0; i < recipe.walls; ++i) {
        const int cell = random.below(board.cellCount());
        frame.tracks.push_back({cell, cell + (random.coin() ? 1 : board.columns)});
        if (!take(frame.tracks.back())) {
            return std::nullopt;
        }
    }
    return frame;
}

// Asks for more detour than isWinding, whose bar the plain levels that teach bridges must pass too.
bool isWorthPlaying(const Puzzle& puzzle) {
    return isWinding(puzzle) && detour(puzzle) >= puzzle.board.cellCount() / kCellsPerDetourStep &&
           checkUniqueness(puzzle, kConflictLimit) == Verdict::Unique;
}

}  // namespace

Puzzle generate(const Recipe& recipe, Random& random) {
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const std::optional<Puzzle> frame = drawFrame(recipe, random);
        if (!frame) {
            continue;
        }
        const std::optional<Puzzle> puzzle = weave(*frame, recipe.tracks - recipe.walls, random);
        if (puzzle && isWorthPlaying(*puzzle)) {
            return *puzzle;
        }
    }
    throw std::runtime_error("found no " + std::to_string(recipe.columns) + "x" +
                             std::to_string(recipe.rows) + " puzzle with " + std::to_string(recipe.tracks) +
                             " tracks");
}

}  // namespace levels
