// Turns a puzzle into the game's level string and back:
// "columns,rows,0,label,track count,bridges;track;track;...".
#pragma once

#include <string>
#include <string_view>

#include "tools/levels/Puzzle.h"

namespace levels {

// The game ignores the label. Only a level without bridges gets a closing ";".
std::string formatPuzzle(const Puzzle& puzzle, int label);

// Throws std::invalid_argument unless the text has the format; does not check that the paths make sense.
Puzzle parsePuzzle(std::string_view text);

}  // namespace levels
