// Checks the shipped level strings. What is expected stands here again, apart from the generator's plan, so
// that a slip in the plan fails the test.
#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/model/LevelCatalogue.h"
#include "tools/levels/Difficulty.h"
#include "tools/levels/Pattern.h"
#include "tools/levels/Puzzle.h"
#include "tools/levels/PuzzleText.h"
#include "tools/levels/Solver.h"
#include "tools/levels/Winding.h"

namespace levels {
namespace {

using tessarine::kLevelsPerPack;
using tessarine::LevelStrings;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Pair;
using testing::UnorderedElementsAre;

// What a pack must look like. Both track limits are inclusive. The sides stay empty for the
// Challenge, whose boards aren't all square and are checked by a test of their own.
struct ShippedPack {
    const char* name;
    const LevelStrings* strings;
    int fewestTracks;
    int mostTracks;
    std::array<int, 5> sides;  // of the square boards, for each thirty levels
};

// The Challenge must stay first, because the test of the square boards skips the first entry. A
// pack added here also runs through all of LevelPackTest.
constexpr ShippedPack kPacks[] = {
    {.name = "Challenge",
     .strings = &tessarine::levelCatalogueChallenge,
     .fewestTracks = 3,
     .mostTracks = 16,
     .sides = {}},
    {.name = "Bonus",
     .strings = &tessarine::levelCatalogueBonus,
     .fewestTracks = 3,
     .mostTracks = 8,
     .sides = {6, 7, 8, 8, 9}},
    {.name = "Mania7",
     .strings = &tessarine::levelCatalogueMania7,
     .fewestTracks = 3,
     .mostTracks = 6,
     .sides = {7, 7, 7, 7, 7}},
    {.name = "Mania8",
     .strings = &tessarine::levelCatalogueMania8,
     .fewestTracks = 5,
     .mostTracks = 7,
     .sides = {8, 8, 8, 8, 8}},
    {.name = "Mania9",
     .strings = &tessarine::levelCatalogueMania9,
     .fewestTracks = 5,
     .mostTracks = 8,
     .sides = {9, 9, 9, 9, 9}},
    {.name = "Jumbo",
     .strings = &tessarine::levelCatalogueJumbo,
     .fewestTracks = 8,
     .mostTracks = 16,
     .sides = {10, 11, 12, 13, 13}},
    {.name = "Regular",
     .strings = &tessarine::levelCatalogueRegular,
     .fewestTracks = 3,
     .mostTracks = 8,
     .sides = {5, 6, 7, 8, 9}},
};

// GoogleTest takes the names of the parameterised tests from this output, so pack names must be
// unique and made of letters, digits or underscores.
std::ostream& operator<<(std::ostream& out, const ShippedPack& pack) {
    return out << pack.name;
}

std::vector<Puzzle> puzzlesOf(const LevelStrings& strings) {
    std::vector<Puzzle> puzzles(strings.size());
    std::ranges::transform(strings, puzzles.begin(), parsePuzzle);
    return puzzles;
}

// Columns come first, then rows.
std::pair<int, int> sizeOf(const Puzzle& puzzle) {
    return {puzzle.board.columns, puzzle.board.rows};
}

// Also what keeps neighbouring dots to the two-cell path that the game draws for a wall.
void expectNeighboursOnlyInSequence(const Board& board, const Track& track) {
    EXPECT_GE(track.size(), 2U);
    for (std::size_t later = 1; later < track.size(); ++later) {
        EXPECT_EQ(board.distance(track[later - 1], track[later]), 1) << "jump to " << track[later];
        // The direct predecessor is left out, since it has to be adjacent. On three columns the
        // track 0,1,2,5,4 fails at 4, which touches 1.
        for (std::size_t earlier = 0; earlier + 1 < later; ++earlier) {
            EXPECT_GT(board.distance(track[earlier], track[later]), 1) << "touch at " << track[later];
        }
    }
}

void expectExactCover(const Puzzle& puzzle) {
    // Each cell is owed one visit and a bridge one more, so cell 16 in Challenge level 11 starts
    // at 2. Afterwards a positive rest means an uncovered cell and a negative one a cell used too
    // often.
    std::vector<int> visitsLeft(puzzle.board.cellCount(), 1);
    for (const int bridge : puzzle.board.bridges) {
        ++visitsLeft.at(bridge);
    }
    for (const Track& track : puzzle.tracks) {
        for (const int cell : track) {
            --visitsLeft.at(cell);
        }
    }
    EXPECT_THAT(visitsLeft, Each(0));
}

void expectStraightCrossing(const Puzzle& puzzle, int bridge) {
    const Board& board = puzzle.board;
    // On the edge a bridge would lack a neighbour on one side, and the sums further down would
    // point off the board or into another row.
    EXPECT_FALSE(board.isOnEdge(bridge));
    // A bridge is at distance 0 from itself, so a count of 1 means that no other bridge is
    // adjacent and that it isn't listed twice.
    EXPECT_EQ(
        std::ranges::count_if(board.bridges, [&](int other) { return board.distance(bridge, other) <= 1; }),
        1);

    std::vector<std::pair<int, int>> crossings;  // the cells on either side, once for each track
    for (const Track& track : puzzle.tracks) {
        const auto at = std::ranges::find(track, bridge);
        // A track that begins or ends on the bridge doesn't cross it and isn't collected, which
        // leaves too few crossings for the check below.
        if (at != track.end() && at != track.begin() && at + 1 != track.end()) {
            // Sorting the two neighbours makes the direction of the track irrelevant.
            crossings.emplace_back(std::minmax(at[-1], at[1]));
        }
    }
    // One track must pass along the row and one along the column. In Challenge level 11, with five
    // columns and bridge 16, the tracks through 15,16,17 and 11,16,21 give the pairs 15,17 and
    // 11,21.
    EXPECT_THAT(crossings, UnorderedElementsAre(Pair(bridge - 1, bridge + 1),
                                                Pair(bridge - board.columns, bridge + board.columns)));
}

// Applies the same rules to each pack in turn. GoogleTest builds a new fixture for every test, so
// each one parses its pack afresh. forEachLevel counts levels from 1 and names the level in a
// failure message.
class LevelPackTest : public testing::TestWithParam<ShippedPack> {
protected:
    template <typename Check>
    void forEachLevel(Check check) const {
        for (int level = 1; level <= kLevelsPerPack; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            check(level, m_puzzles[level - 1]);
        }
    }

    const std::vector<Puzzle> m_puzzles = puzzlesOf(*GetParam().strings);
};

TEST_P(LevelPackTest, StringsAreWellFormed) {
    forEachLevel([](int level, const Puzzle& puzzle) {
        const std::string text = GetParam().strings->at(level - 1);
        const bool isChallenge = GetParam().strings == &tessarine::levelCatalogueChallenge;
        // Writing the parsed puzzle out again must give the same text, so a stray space or a
        // leading zero fails too. The fourth number is the level in the Challenge and 1 in the
        // other packs.
        EXPECT_EQ(text, formatPuzzle(puzzle, isChallenge ? level : 1));
        // Only a board without bridges ends in a semicolon, as the first Regular level does.
        EXPECT_EQ(text.ends_with(';'), puzzle.board.bridges.empty());
    });
}

TEST_P(LevelPackTest, StoredSolutionsFillTheBoardByTheRules) {
    forEachLevel([](int /*level*/, const Puzzle& puzzle) {
        expectExactCover(puzzle);
        for (const Track& track : puzzle.tracks) {
            expectNeighboursOnlyInSequence(puzzle.board, track);
        }
        for (const int bridge : puzzle.board.bridges) {
            expectStraightCrossing(puzzle, bridge);
        }
    });
}

TEST_P(LevelPackTest, UsesEveryTrackCountOfItsRangeAndNoOther) {
    std::set<int> counts;
    for (const Puzzle& puzzle : m_puzzles) {
        counts.insert(static_cast<int>(puzzle.tracks.size()));
    }
    EXPECT_THAT(counts, Each(AllOf(Ge(GetParam().fewestTracks), Le(GetParam().mostTracks))));
    // With all counts inside the range, having as many different ones as the range holds means
    // that none is missing. Bonus, from 3 to 8, needs six.
    EXPECT_EQ(std::ssize(counts), GetParam().mostTracks - GetParam().fewestTracks + 1);
}

TEST_P(LevelPackTest, HasSomeWallsButNoneInTheTutorial) {
    // At most one level in five may have walls, which is 30 of 150.
    EXPECT_THAT(std::ranges::count_if(m_puzzles, hasWalls), AllOf(Ge(1), Le(kLevelsPerPack / 5)));
    EXPECT_TRUE(std::none_of(m_puzzles.begin(), m_puzzles.begin() + 3, hasWalls));
}

TEST_P(LevelPackTest, LevelsWindAndGetHarderWithinASize) {
    std::map<std::pair<int, int>, int> hardestSoFar;
    forEachLevel([&](int /*level*/, const Puzzle& puzzle) {
        EXPECT_TRUE(isWinding(puzzle));
        const int points = difficulty(puzzle);
        // The exchange stores the new difficulty and hands back the one before it, which is 0 for
        // the first board of a size. Equal values pass, and a new size may start easier than the
        // last one ended.
        EXPECT_GE(points, std::exchange(hardestSoFar[sizeOf(puzzle)], points));
    });
}

TEST_P(LevelPackTest, EveryLevelHasASingleSolution) {
    forEachLevel(
        [](int /*level*/, const Puzzle& puzzle) { EXPECT_EQ(checkUniqueness(puzzle), Verdict::Unique); });
}

INSTANTIATE_TEST_SUITE_P(Packs, LevelPackTest, testing::ValuesIn(kPacks), testing::PrintToStringParamName());

TEST(LevelCatalogueTest, TrainingPacksHaveTheirSquareBoardsAndNoBridges) {
    for (const ShippedPack& pack : std::span(kPacks).subspan(1)) {
        for (int i = 0; i < kLevelsPerPack; ++i) {
            // Levels 1 to 30 use the first side and 31 to 60 the second; level 150 has index 149
            // and uses the fifth.
            const int side = pack.sides.at(i / 30);
            const Puzzle puzzle = parsePuzzle(pack.strings->at(i));
            EXPECT_THAT(sizeOf(puzzle), Pair(side, side)) << pack << ' ' << i + 1;
            EXPECT_THAT(puzzle.board.bridges, testing::IsEmpty()) << pack << ' ' << i + 1;
        }
    }
}

TEST(LevelCatalogueTest, ChallengeGrowsThroughSixteenSizesWithTheLargeOnesFromLevel60) {
    std::vector<std::pair<int, int>> sizes;
    int level = 1;
    for (const Puzzle& puzzle : puzzlesOf(tessarine::levelCatalogueChallenge)) {
        // Comparing the two conditions checks both directions: no large board before level 60 and
        // no small one from there on.
        EXPECT_EQ(puzzle.board.columns <= 8 && puzzle.board.rows <= 10, level < 60) << level;
        // Only a change of size is noted, so a size that came back later would appear twice and
        // fail the comparison.
        if (sizes.empty() || sizes.back() != sizeOf(puzzle)) {
            sizes.push_back(sizeOf(puzzle));
        }
        ++level;
    }
    // The areas rise strictly, from 25 to 144. The 8 by 10 board is the last small one; 9 by 9 has
    // hardly more cells but is one column too wide.
    const std::vector<std::pair<int, int>> byArea = {{5, 5},   {6, 6},   {6, 7},   {7, 7},  {7, 8},  {7, 9},
                                                     {8, 8},   {8, 9},   {8, 10},  {9, 9},  {8, 11}, {9, 11},
                                                     {10, 10}, {10, 12}, {11, 11}, {12, 12}};
    EXPECT_EQ(sizes, byArea);
}

TEST(LevelCatalogueTest, ChallengeHas64BridgeLevelsFromLevel11) {
    const std::vector<Puzzle> puzzles = puzzlesOf(tessarine::levelCatalogueChallenge);
    std::map<int, int> levelsByBridges;
    for (const Puzzle& puzzle : puzzles) {
        ++levelsByBridges[static_cast<int>(puzzle.board.bridges.size())];
    }
    // The levels with bridges are 39, 22 and 3, together 64, and the 86 without any complete the
    // 150.
    EXPECT_THAT(levelsByBridges, ElementsAre(Pair(0, 86), Pair(1, 39), Pair(2, 22), Pair(3, 3)));

    const auto first =
        std::ranges::find_if(puzzles, [](const Puzzle& puzzle) { return !puzzle.board.bridges.empty(); });
    EXPECT_EQ(first - puzzles.begin() + 1, 11);
}

TEST(LevelCatalogueTest, HandMadeLevelsStandAtTheirPlaces) {
    EXPECT_STREQ(tessarine::levelCatalogueRegular[0],
                 "5,5,0,1,3,0;0,5,10,15,20,21,22,23,24,19,14;1,6,11,16,17,18,13,8,9,4;3,2,7,12;");
    // Index 10 is level 11 and index 23 is level 24, which is also the fourth number in each text.
    EXPECT_STREQ(tessarine::levelCatalogueChallenge[10],
                 "5,5,0,11,4,16;22,23,24,19,14,9,8,7,6;13,12,11,16,21,20;10,15,16,17,18;4,3,2,1,0,5");
    EXPECT_STREQ(tessarine::levelCatalogueChallenge[23],
                 "7,7,0,24,7,29:40;16,15,8,7,0;14,21,22,29,36,37,38,39,40,41,48;44,43,42,35,28,29,30;"
                 "17,18,25,26,27,34;20,13,6,5,4,3,2,1;23,24,31,32,33,40,47,46,45;19,12,11,10,9");
}

TEST(LevelCatalogueTest, LongestStringHas581Characters) {
    std::size_t longest = 0;
    for (const ShippedPack& pack : kPacks) {
        for (const std::string_view text : *pack.strings) {
            longest = std::max(longest, text.size());
        }
    }
    // The length is exact, so the test also fails when the longest string gets shorter.
    EXPECT_EQ(longest, 581U);
}

TEST(LevelCatalogueTest, NoLevelResemblesAnother) {
    // The lists are kept across packs, so a 5 by 5 Regular level is also compared with the
    // Challenge levels of that size. Each puzzle is checked against the earlier ones before it
    // joins them, so it never meets itself.
    std::map<std::pair<int, int>, std::vector<Pattern>> seenBySize;
    for (const ShippedPack& pack : kPacks) {
        for (const char* text : *pack.strings) {
            const Puzzle puzzle = parsePuzzle(text);
            const Pattern pattern(puzzle);
            std::vector<Pattern>& seen = seenBySize[sizeOf(puzzle)];
            EXPECT_TRUE(
                std::ranges::none_of(seen, [&](const Pattern& other) { return pattern.resembles(other); }))
                << pack << ' ' << text;
            seen.push_back(pattern);
        }
    }
}

// The checks above are worth something only if the tools behind them can say no.

TEST(LevelToolsTest, SolverFindsOtherSolutionsButNotClosedLoops) {
    // In the first case 0,3,6,7,4,1,2,5,8 joins the same ends by columns. In the last, joining 0
    // and 3 directly leaves 1,2,5,4 as a ring that belongs to no track, and a solver that accepted
    // it would report a second solution.
    const struct {
        const char* what;
        const char* text;
        Verdict verdict;
    } cases[] = {
        {"a snake by rows or by columns", "3,3,0,1,1,0;0,1,2,5,4,3,6,7,8;", Verdict::Ambiguous},
        {"three tracks", "5,5,0,1,3,0;20,15,10,11,12,17;16,21,22,23,18,13,8,7,6;5,0,1,2,3,4,9,14,19,24;",
         Verdict::Ambiguous},
        {"with a bridge", "5,5,0,1,4,6;14,19,24,23,22,21,16;17,18,13,8,9,4;20,15,10,11,6,1,2,3;12,7,6,5,0",
         Verdict::Ambiguous},
        {"the other cover has a loop", "3,2,0,1,1,0;0,1,2,5,4,3;", Verdict::Unique},
    };
    for (const auto& [what, text, verdict] : cases) {
        EXPECT_EQ(checkUniqueness(parsePuzzle(text)), verdict) << what;
    }
}

TEST(LevelToolsTest, TurnedMirroredAndRecolouredCopiesResembleTheOriginal) {
    Puzzle copy = parsePuzzle(tessarine::levelCatalogueChallenge[23]);
    const Pattern original(copy);
    // One side serves for both directions, so the board has to be square; this one is 7 by 7.
    const int side = copy.board.columns;
    for (int step = 0; step < 8; ++step) {
        // Transposing and mirroring in turn visits all eight symmetries.
        for (Track& track : copy.tracks) {
            std::ranges::transform(track, track.begin(), [&](int cell) {
                const int x = cell % side;
                const int y = cell / side;
                // Even steps transpose and odd steps mirror left to right, each on top of the
                // steps before. Cell 1 goes to 7 and then to 13, which together is a quarter turn.
                return step % 2 == 0 ? x * side + y : y * side + side - 1 - x;
            });
        }
        // Swaps the first track with the second and the third by turns, so the order of the
        // tracks, and with it their colours, must not matter either.
        std::swap(copy.tracks.front(), copy.tracks[1 + step % 2]);
        EXPECT_TRUE(original.resembles(Pattern(copy))) << step;
    }
}

TEST(LevelToolsTest, StripesDoNotWind) {
    // Three straight rows fill the board without a single turn.
    EXPECT_FALSE(isWinding(parsePuzzle("3,3,0,1,3,0;0,1,2;3,4,5;6,7,8;")));
}

}  // namespace
}  // namespace levels
