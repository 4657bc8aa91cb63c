// Fills a board with winding paths, none of which runs alongside itself, by simulated annealing.
#pragma once

#include <optional>

#include "tools/levels/Puzzle.h"
#include "tools/levels/Random.h"

namespace levels {

// Adds pathCount tracks to a frame, a puzzle whose only tracks are its walls. Gives nothing if the search
// fails, as it must when the walls and bridges leave no way.
std::optional<Puzzle> weave(const Puzzle& frame, int pathCount, Random& random);

}  // namespace levels
