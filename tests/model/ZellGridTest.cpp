/*
 * Plays touches straight onto a ZellGrid and checks the paths, track states, move counts and
 * sounds that follow. Cells are named by index, counted row by row from the bottom left, and the
 * fixture turns an index into a Node and back. A drag is touchBegan(), some touchMoved() and
 * touchEnded(); hold() leaves out the end so that a test can look at a cut track before it is
 * settled. The last test replaces chosen drags with random ones and checks rules that must hold
 * after every touch.
 */
#include <random>
#include <set>

#include "Classes/model/LevelCatalogue.h"
#include "Classes/model/LevelString.h"
#include "Classes/model/ZellGrid.h"
#include "tests/GameTest.h"

namespace tessarine {
namespace {

// Regular 1:        20 21 22 23 24     Track 0 joins 0 and 14, track 1 joins 1 and 4, track 2 joins 3 and 12.
//                   15 16 17 18 19     Challenge 11 has a bridge on 16, which track 1 (13 to 20) crosses
//                   10 11 12 13 14     upwards and track 2 (10 to 18) from the left.
//                    5  6  7  8  9
//                    0  1  2  3  4
const Cells kTrack0 = {0, 5, 10, 15, 20, 21, 22, 23, 24, 19, 14};
// Together with 3, 2, 7, 12 for track 2, these two paths cover all 25 cells without overlap.
const Cells kTrack1 = {1, 6, 11, 16, 17, 18, 13, 8, 9, 4};

class ZellGridTest : public GameTest {
protected:
    ZellGridTest() { load(levelCatalogueRegular[0]); }

    // Builds a new grid, so paths, move count and any open drag start afresh.
    void load(const char* level) {
        board = engine::makeRef<ZellGrid>();
        board->initWithLevel(parseLevel(level));
    }

    // On five columns, index 13 becomes column 3 of row 2.
    engine::Ref<Node> cell(int index) const {
        return engine::makeRef<Node>(index % board->m_nGridNumber, index / board->m_nGridNumber);
    }

    // The finger stays down afterwards: changes to other tracks are still provisional until a
    // touchEnded() or the next touch that begins a drag.
    void hold(const Cells& cells) {
        board->touchBegan(cell(cells.front()));
        std::for_each(cells.begin() + 1, cells.end(), [this](int next) { board->touchMoved(cell(next)); });
    }

    void drag(const Cells& cells) {
        hold(cells);
        board->touchEnded(cell(cells.back()));
    }

    Cells path(int track) const { return harness::indexesOf(*board->m_pTracks->at(track)->m_pNodes, *board); }
    TrackState state(int track) const { return board->m_pTracks->at(track)->m_nState; }

    // The rules for every track: its path starts on its start dot, goes on in steps of one cell,
    // shares cells only on bridges, and is connected exactly when it ends on the end dot. A path
    // drawn from the other dot passes only if the track has swapped its two ends.
    void expectSoundPaths() const {
        std::set<int> covered;
        for (const ZellTrack* track : *board->m_pTracks) {
            const Node* previous = nullptr;
            for (const Node* node : *track->m_pNodes) {
                ASSERT_EQ(node->distanceTo(previous ? previous : track->m_pStartNode.get()),
                          previous ? 1 : 0);
                // Row times 100 plus column is unique while a board has fewer than 100 columns.
                // The set spans all tracks, so it catches a path meeting itself as well as
                // another.
                ASSERT_TRUE(covered.insert(node->getRow() * 100 + node->getColumn()).second ||
                            board->isBridge(node));
                previous = node;
            }
            // An empty path leaves previous null and must not count as connected.
            ASSERT_EQ(track->isConnected(), previous && previous->distanceTo(track->m_pEndNode) == 0);
        }
    }

    engine::Ref<ZellGrid> board;
};

TEST_F(ZellGridTest, OneDragFollowsTheRules) {
    const struct {
        const char* what;
        Cells finger;
        Cells path;
        TrackState state;
    } cases[] = {
        {"connects", {3, 2, 7, 12}, {3, 2, 7, 12}, TrackState::Connected},
        {"from the other dot", {12, 7, 8, 3}, {12, 7, 8, 3}, TrackState::Connected},
        {"a tap only starts", {12}, {12}, TrackState::Started},
        {"no diagonals or jumps", {3, 7, 13, 8}, {3, 8}, TrackState::Dragging},
        {"no foreign dots", {3, 2, 1, 7}, {3, 2, 7}, TrackState::Dragging},
        {"meeting itself cuts back", {12, 11, 16, 17, 18, 13, 8, 7, 6, 11}, {12, 11}, TrackState::Dragging},
        {"back onto the first dot", {3, 2, 7, 8, 3}, {3}, TrackState::Dragging},
        {"nothing beyond the far dot", {3, 2, 7, 12, 13}, {3, 2, 7, 12}, TrackState::Connected},
        {"pulled back from the far dot", {3, 2, 7, 12, 7}, {3, 2, 7}, TrackState::Dragging},
        {"an empty cell starts nothing", {7, 12}, {}, TrackState::Idle},
    };
    // Moves that break a rule are ignored and the drag goes on from the last accepted cell. In 3,
    // 7, 13, 8 the 7 is diagonal to 3 and 13 is too far off, but 8 adjoins 3, which leaves 3, 8.
    for (const auto& test : cases) {
        load(levelCatalogueRegular[0]);
        drag(test.finger);
        EXPECT_EQ(path(2), test.path) << test.what;
        EXPECT_EQ(state(2), test.state) << test.what;
    }
}

TEST_F(ZellGridTest, OnlyADragFromADotCountsAMove) {
    drag(kTrack1);
    // Picking the path up at 16, in its middle, drops the cells after it and goes on to 21 without
    // counting a move.
    drag({16, 21});
    EXPECT_THAT(path(1), ElementsAre(1, 6, 11, 16, 21));
    EXPECT_EQ(board->m_nMoveCount, 1);

    // A tap on a dot counts like a drag, which makes two moves here and three after the next line.
    drag({4});
    drag({4, 9});
    EXPECT_THAT(path(1), ElementsAre(4, 9));
    EXPECT_EQ(board->m_nMoveCount, 3);
}

TEST_F(ZellGridTest, ACutTrackComesBackUnlessTheDragStaysOnTheCut) {
    drag(kTrack1);
    hold({12, 17});
    EXPECT_THAT(path(1), ElementsAre(1, 6, 11, 16));
    // Stepping back to 12 frees cell 17, and the release then gives track 1 its whole path back.
    // The release carries no cell, as when the finger is off the board.
    board->touchMoved(cell(12));
    board->touchEnded(nullptr);
    EXPECT_EQ(path(1), kTrack1);
    EXPECT_EQ(state(1), TrackState::Connected);

    // Cut at 17 and then at 16, and pulled back off 16 only.
    drag({12, 17, 16, 17});
    // The path had been cut down to 1, 6, 11. Cell 16 returns because the drag left it, but 17 is
    // still taken.
    EXPECT_THAT(path(1), ElementsAre(1, 6, 11, 16));
    EXPECT_EQ(state(1), TrackState::Idle);
}

TEST_F(ZellGridTest, ARestoredTrackStopsShortOfTheDraggedPath) {
    drag({1, 2, 7, 8});
    // The drag cuts track 1 at 2, frees that cell again and then takes 8, so 2 and 7 return and 8
    // does not.
    drag({3, 2, 3, 8});
    EXPECT_THAT(path(1), ElementsAre(1, 2, 7));

    drag(kTrack0);
    drag(kTrack1);
    // Here 13 is crossed and freed before 8 is taken. Track 1 gets back everything up to 13, but
    // no longer reaches its dot at 4.
    drag({12, 13, 12, 7, 8, 3});
    EXPECT_THAT(path(1), ElementsAre(1, 6, 11, 16, 17, 18, 13));
    EXPECT_EQ(state(1), TrackState::Idle);
}

TEST_F(ZellGridTest, ANewDragClosesOneLeftOpen) {
    hold({0});
    hold({2});
    EXPECT_THAT(path(0), ElementsAre(0));

    drag(kTrack1);
    hold({12, 17, 12});
    // Starting a touch this way also settles the drag left open: track 1 regains 17 and all that
    // followed before track 2 starts again at 3.
    board->touchBeganTutorial(cell(3), 99);
    EXPECT_EQ(path(1), kTrack1);
    EXPECT_THAT(path(2), ElementsAre(3));
}

TEST_F(ZellGridTest, TwoPathsShareABridgeAndTheLaterOneTakesATouchThere) {
    load(levelCatalogueChallenge[10]);
    drag({10, 15, 16, 17, 18});
    drag({13, 12, 11, 16, 21, 20});
    EXPECT_EQ(state(1), TrackState::Connected);
    EXPECT_EQ(state(2), TrackState::Connected);

    // Later means later in track order, not drawn last. Track 2 was drawn first, yet the tap on 16
    // shortens it while track 1 keeps its six cells.
    drag({16});
    EXPECT_THAT(path(1), SizeIs(6));
    EXPECT_THAT(path(2), ElementsAre(10, 15, 16));
}

// A 0 in the bridge field means no bridge, although 0 is also a cell index. Track 1 therefore
// takes cell 0 from track 0 instead of sharing it.
TEST_F(ZellGridTest, CellZeroIsNoBridge) {
    load("3,3,0,1,2,0;1,8;3,7;");
    drag({1, 0});
    drag({3, 0});
    EXPECT_THAT(path(0), ElementsAre(1));
}

TEST_F(ZellGridTest, AConnectedTrackPlaysItsNoteUnlessToldToSkipIt) {
    // Track 13 plays 2.wav and not 13.wav, so the test needs a level with at least 14 tracks.
    const auto* crowded = std::ranges::find_if(
        levelCatalogueJumbo, [](const char* text) { return parseLevel(text)->getCount() > 13; });
    load(*crowded);
    const Cells solution = harness::indexesOf(*board->m_pTracks->at(13)->m_pGuideNodes, *board);

    board->m_bSkipSound = true;
    drag(solution);
    // Tapping the first dot shortens the path to one cell, so that it can be connected again. The
    // skip flag is not reset here; the first connection has used it up.
    drag({solution.front()});
    EXPECT_THAT(game.sounds, IsEmpty());
    drag(solution);
    EXPECT_THAT(game.soundNames(), ElementsAre("2.wav"));
}

TEST_F(ZellGridTest, RandomTouchesKeepEveryPathSound) {
    constexpr unsigned kSeed = 104;
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    std::mt19937 random(kSeed);
    // The plain remainder gives the same touches with every standard library, which
    // uniform_int_distribution does not promise.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

    for (const char* level :
         {levelCatalogueRegular[0], levelCatalogueChallenge[10], levelCatalogueChallenge[23]}) {
        load(level);
        const int columns = board->m_nGridNumber;
        const int cellCount = columns * board->m_nGridRow;
        int finger = 0;
        for (int i = 0; i < 30000; ++i) {
            const int kind = below(24);
            const int step = std::array{-1, 1, -columns, columns}.at(below(4));
            // Kinds 0 to 3 jump to any cell and the others move one step. Adding cellCount keeps
            // the sum from going negative: from 0, a step of -5 on 25 cells gives 20. Steps over
            // an edge thus wrap round and serve as illegal jumps.
            finger = kind < 4 ? below(cellCount) : (finger + step + cellCount) % cellCount;
            if (kind < 2) {
                board->touchBegan(cell(finger));
            } else if (kind == 2) {
                board->touchBeganTutorial(cell(finger), below(12) - 2);
            } else if (kind == 4) {
                board->touchEnded(cell(finger));
            } else {
                board->touchMoved(cell(finger));
            }
            // An ASSERT inside the helper only leaves the helper, so this macro is needed to stop
            // the test at the first bad touch.
            ASSERT_NO_FATAL_FAILURE(expectSoundPaths()) << "touch " << i << " on " << level;
        }
    }
}

}  // namespace
}  // namespace tessarine
