// What each pack holds: its runs of levels of one board size, and the few levels made by hand.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "tools/levels/Generator.h"

namespace levels {

// The first levels of a pack have no walls: the tutorial would ask the player to draw them.
inline constexpr int kTutorialLevels = 3;

struct HandMade {
    int level = 0;  // its number in the pack; 0 for none
    std::string_view text;
};

struct Run {
    int levels = 0;
    int columns = 0;
    int rows = 0;
    int fewestTracks = 0;
    int mostTracks = 0;
    int sparsestLevels = 0;        // if not 0, only this many levels have the fewest tracks
    std::array<int, 3> bridged{};  // how many of the generated levels have one, two and three bridges
    HandMade handMade{};           // counts as one of the levels
};

struct PackPlan {
    std::string_view name;
    std::span<const Run> runs;
    bool labelsLevels = false;  // the strings carry their level's number in place of 1
};

// In the order of the catalogue's arrays.
std::span<const PackPlan> packPlans();

// One recipe for each level of the run that is not made by hand, in no particular order.
std::vector<Recipe> recipesFor(const Run& run, Random& random);

}  // namespace levels
