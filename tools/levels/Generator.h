// Makes one winding puzzle with a single solution to a recipe.
#pragma once

#include "tools/levels/Puzzle.h"
#include "tools/levels/Random.h"

namespace levels {

struct Recipe {
    int columns = 0;
    int rows = 0;
    int tracks = 0;  // the walls included
    int walls = 0;
    int bridges = 0;
};

// Throws std::runtime_error if the recipe seems to have no such puzzle.
Puzzle generate(const Recipe& recipe, Random& random);

}  // namespace levels
