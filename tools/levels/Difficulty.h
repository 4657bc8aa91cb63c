// The measure by which the levels of one board size are put in order.
#pragma once

#include "tools/levels/Puzzle.h"

namespace levels {

// One point a bend, six a bridge, and three each time that a player who sees every forced step, and nothing
// deeper, is left without one and has to choose.
int difficulty(const Puzzle& puzzle);

}  // namespace levels
