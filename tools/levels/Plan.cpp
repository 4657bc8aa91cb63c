/*
 * Holds the plan of every pack as constant tables and turns a run into recipes for the generator.
 * recipesFor starts from blank recipes of the run's size, then deals track counts, walls and
 * bridges in that order. Walls depend on the track counts, and the shuffles between the steps keep
 * one deal from lining up with the next. All the chance comes from the Random passed in, so an
 * equal state gives equal recipes.
 */
#include "tools/levels/Plan.h"

#include <algorithm>

namespace levels {
namespace {

// The hand-made levels are in the format that parsePuzzle reads, and their fourth number repeats
// the level they are pinned to.
constexpr std::string_view kOpening =
    "5,5,0,1,3,0;0,5,10,15,20,21,22,23,24,19,14;1,6,11,16,17,18,13,8,9,4;3,2,7,12;";
// Cell 16 is the bridge: one track passes it upwards (11, 16, 21) and another across (15, 16, 17).
constexpr std::string_view kFirstBridge =
    "5,5,0,11,4,16;22,23,24,19,14,9,8,7,6;13,12,11,16,21,20;10,15,16,17,18;4,3,2,1,0,5";
constexpr std::string_view kFirstTwoBridges =
    "7,7,0,24,7,29:40;16,15,8,7,0;14,21,22,29,36,37,38,39,40,41,48;44,43,42,35,28,29,30;"
    "17,18,25,26,27,34;20,13,6,5,4,3,2,1;23,24,31,32,33,40,47,46,45;19,12,11,10,9";

// A hand-made level is numbered within the pack, not the run, so changing the size of an earlier
// run means checking the numbers after it. Here the first four runs cover levels 1 to 11, 12 to
// 15, 16 to 19 and 20 to 24, which puts levels 11 and 24 at the end of their runs, where no
// generated level of the run may be harder.
constexpr Run kChallenge[] = {
    {.levels = 11,
     .columns = 5,
     .rows = 5,
     .fewestTracks = 3,
     .mostTracks = 5,
     .handMade = {11, kFirstBridge}},
    {.levels = 4, .columns = 6, .rows = 6, .fewestTracks = 4, .mostTracks = 6, .bridged = {2, 0, 0}},
    {.levels = 4, .columns = 6, .rows = 7, .fewestTracks = 4, .mostTracks = 6, .bridged = {2, 0, 0}},
    {.levels = 5,
     .columns = 7,
     .rows = 7,
     .fewestTracks = 5,
     .mostTracks = 7,
     .bridged = {2, 0, 0},
     .handMade = {24, kFirstTwoBridges}},
    {.levels = 7, .columns = 7, .rows = 8, .fewestTracks = 5, .mostTracks = 8, .bridged = {2, 1, 0}},
    {.levels = 7, .columns = 7, .rows = 9, .fewestTracks = 6, .mostTracks = 8, .bridged = {2, 1, 0}},
    {.levels = 7, .columns = 8, .rows = 8, .fewestTracks = 6, .mostTracks = 9, .bridged = {2, 1, 0}},
    {.levels = 7, .columns = 8, .rows = 9, .fewestTracks = 6, .mostTracks = 9, .bridged = {2, 1, 0}},
    {.levels = 7, .columns = 8, .rows = 10, .fewestTracks = 7, .mostTracks = 10, .bridged = {2, 1, 0}},
    // Level 60, where the game announces smaller dots.
    {.levels = 12, .columns = 9, .rows = 9, .fewestTracks = 7, .mostTracks = 10, .bridged = {3, 2, 0}},
    {.levels = 12, .columns = 8, .rows = 11, .fewestTracks = 7, .mostTracks = 11, .bridged = {3, 2, 0}},
    {.levels = 12, .columns = 9, .rows = 11, .fewestTracks = 8, .mostTracks = 12, .bridged = {3, 2, 0}},
    {.levels = 13, .columns = 10, .rows = 10, .fewestTracks = 8, .mostTracks = 12, .bridged = {4, 2, 0}},
    {.levels = 14, .columns = 10, .rows = 12, .fewestTracks = 9, .mostTracks = 14, .bridged = {3, 3, 1}},
    {.levels = 14, .columns = 11, .rows = 11, .fewestTracks = 10, .mostTracks = 14, .bridged = {3, 2, 1}},
    {.levels = 14, .columns = 12, .rows = 12, .fewestTracks = 11, .mostTracks = 16, .bridged = {3, 3, 1}},
};

constexpr Run kBonus[] = {
    {.levels = 30, .columns = 6, .rows = 6, .fewestTracks = 3, .mostTracks = 6},
    {.levels = 30, .columns = 7, .rows = 7, .fewestTracks = 4, .mostTracks = 7},
    {.levels = 60, .columns = 8, .rows = 8, .fewestTracks = 5, .mostTracks = 8},
    {.levels = 30, .columns = 9, .rows = 9, .fewestTracks = 6, .mostTracks = 8},
};

// Few 7x7 boards with three tracks have a single solution, and many of those look alike.
constexpr Run kMania7[] = {
    {.levels = 150, .columns = 7, .rows = 7, .fewestTracks = 3, .mostTracks = 6, .sparsestLevels = 6},
};

constexpr Run kMania8[] = {
    {.levels = 150, .columns = 8, .rows = 8, .fewestTracks = 5, .mostTracks = 7},
};

constexpr Run kMania9[] = {
    {.levels = 150, .columns = 9, .rows = 9, .fewestTracks = 5, .mostTracks = 8},
};

constexpr Run kJumbo[] = {
    {.levels = 30, .columns = 10, .rows = 10, .fewestTracks = 8, .mostTracks = 12},
    {.levels = 30, .columns = 11, .rows = 11, .fewestTracks = 9, .mostTracks = 13},
    {.levels = 30, .columns = 12, .rows = 12, .fewestTracks = 10, .mostTracks = 15},
    {.levels = 60, .columns = 13, .rows = 13, .fewestTracks = 11, .mostTracks = 16},
};

constexpr Run kRegular[] = {
    {.levels = 30, .columns = 5, .rows = 5, .fewestTracks = 3, .mostTracks = 5, .handMade = {1, kOpening}},
    {.levels = 30, .columns = 6, .rows = 6, .fewestTracks = 4, .mostTracks = 6},
    {.levels = 30, .columns = 7, .rows = 7, .fewestTracks = 5, .mostTracks = 7},
    {.levels = 30, .columns = 8, .rows = 8, .fewestTracks = 6, .mostTracks = 8},
    {.levels = 30, .columns = 9, .rows = 9, .fewestTracks = 6, .mostTracks = 8},
};

constexpr PackPlan kPacks[] = {
    {.name = "Challenge", .runs = kChallenge, .labelsLevels = true},
    {.name = "Bonus", .runs = kBonus},
    {.name = "Mania7", .runs = kMania7},
    {.name = "Mania8", .runs = kMania8},
    {.name = "Mania9", .runs = kMania9},
    {.name = "Jumbo", .runs = kJumbo},
    {.name = "Regular", .runs = kRegular},
};

constexpr int kLevelsPerWalledLevel = 7;
constexpr int kCellsPerFurtherWall = 60;

// Spreads the track counts over the range. Rounding gives its two ends, where good puzzles are rare or
// easy, half the share of the others.
void dealTracks(const Run& run, std::vector<Recipe>& recipes) {
    // At least 1, so that a single recipe does not divide by zero.
    const int last = std::max(1, static_cast<int>(recipes.size()) - 1);
    for (int i = 0; i < std::ssize(recipes); ++i) {
        // Adding last / 2 rounds to the nearest count. For 29 recipes from 3 to 5 tracks, last is
        // 28: indices 0 to 6 get 3 tracks, 7 to 20 get 4, and 21 to 28 get 5.
        recipes[i].tracks = run.fewestTracks + (i * (run.mostTracks - run.fewestTracks) + last / 2) / last;
        // Relies on the counts still rising with the index, so this must come before any shuffle.
        // In the Mania7 run 25 of the 150 recipes would get three tracks; the first 6 keep them
        // and the other 19 go up to four.
        if (run.sparsestLevels != 0 && i >= run.sparsestLevels) {
            recipes[i].tracks = std::max(recipes[i].tracks, run.fewestTracks + 1);
        }
    }
}

// A wall counts as a track, so walls go only where enough paths are left.
void dealWalls(const Run& run, std::vector<Recipe>& recipes, Random& random) {
    // Counted from the whole run, so 30 levels give at most 4 with walls. There are fewer if too
    // few recipes have tracks to spare.
    int levelsLeft = run.levels / kLevelsPerWalledLevel;
    for (Recipe& recipe : recipes) {
        // The first limit leaves at least fewestTracks real paths after the walls are taken off.
        // The second grows with the board: 7x7 allows 1 wall, 12x12 allows 1 + 144 / 60 = 3.
        const int mostWalls =
            std::min(recipe.tracks - run.fewestTracks, 1 + run.columns * run.rows / kCellsPerFurtherWall);
        if (levelsLeft > 0 && mostWalls > 0) {
            recipe.walls = 1 + random.below(mostWalls);
            --levelsLeft;
        }
    }
}

// Fills recipes from the front: {2, 1, 0} gives the first two one bridge and the third two. A run
// that asks for more bridged levels than it has recipes makes at() throw.
void dealBridges(const Run& run, std::vector<Recipe>& recipes) {
    int next = 0;
    for (int bridges = 1; bridges <= std::ssize(run.bridged); ++bridges) {
        for (int i = 0; i < run.bridged[bridges - 1]; ++i) {
            recipes.at(next++).bridges = bridges;
        }
    }
}

}  // namespace

// The span points into static tables, so it stays valid for the whole program.
std::span<const PackPlan> packPlans() {
    return kPacks;
}

std::vector<Recipe> recipesFor(const Run& run, Random& random) {
    // The hand-made level takes up one of the run's levels and needs no recipe.
    std::vector<Recipe> recipes(run.levels - (run.handMade.level != 0 ? 1 : 0),
                                {.columns = run.columns, .rows = run.rows});
    dealTracks(run, recipes);
    // dealWalls serves the first recipes that have tracks to spare, so without this shuffle the
    // walls would go to the lowest eligible track counts.
    random.shuffle(recipes);
    dealWalls(run, recipes, random);
    // dealBridges also starts at the front, where the walled recipes have just gathered. Shuffling
    // again lets walls and bridges meet only by chance.
    random.shuffle(recipes);
    dealBridges(run, recipes);
    return recipes;
}

}  // namespace levels
