// Tells boards whose paths wind and interlock from boards of stripes.
#pragma once

#include "tools/levels/Puzzle.h"

namespace levels {

int bends(const Track& track);
int bends(const Puzzle& puzzle);

// How many steps longer than the shortest way between its dots a track is.
int detour(const Board& board, const Track& track);
int detour(const Puzzle& puzzle);

// There is a bend for every five cells and a step of detour for every seven, at most one track in four is
// straight (walls aside), and a path crosses every line of the grid, so that no part can be sliced off.
bool isWinding(const Puzzle& puzzle);

}  // namespace levels
