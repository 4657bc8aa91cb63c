// The play layers: layout, status line, touches and the drawing of paths.
#include "Classes/TopBar.h"
#include "tests/GameTest.h"

namespace tessarine {
namespace {

using engine::Point;
using BoardTest = SeasonedGameTest;

// The first levels with a wall.
constexpr int kRegularWallLevel = 10;
constexpr int kChallengeWallLevel = 9;

// Gives the index of the first wall, or the number of tracks if the board has none, so callers
// must have opened a level with a wall.
int wallTrack() {
    const TrackList& tracks = *Player::board().m_pTracks;
    return static_cast<int>(
        std::ranges::find_if(tracks, [](const ZellTrack* track) { return track->isWall(); }) -
        tracks.begin());
}

// At 640 wide the edge drops between levels 59 and 60: 73.5 is 105 times 0.7 and 50.4 is 105 times
// 0.48. At 1080, nine columns of 126 take 1134, which is 54 more than the window has.
TEST(BoardLayoutTest, CellsTakeTheirSizeFromTheWindowAndTheBoard) {
    const struct {
        desktop::DeviceSize window;
        PackNumber pack;
        int level;
        float edge;
    } cases[] = {
        {{640, 960}, PackChallenge, 59, 73.5F}, {{640, 960}, PackChallenge, 60, 50.4F},
        {{1080, 1920}, PackChallenge, 60, 126},  // nine columns overhang the window, but within reach
        {{720, 1280}, PackBonus, 1, 91.40625F}, {{1200, 1920}, PackBonus, 1, 101.5625F},
        {{768, 1024}, PackJumbo, 1, 69.8F},     {{720, 1280}, PackJumbo, 1, 71.0625F},
    };
    for (const auto& [window, pack, level, edge] : cases) {
        Player game(window);
        saves::skipIntroductions();
        game.launchAt(pack, level);
        EXPECT_NEAR(game.cellEdge(), edge, 0.001) << window.width << " wide, level " << level;
    }
}

TEST(BoardLayoutTest, ABoardThatWouldBeOutOfReachShrinksIntoViewAndClearOfTheTopBar) {
    for (const desktop::DeviceSize window :
         {desktop::DeviceSize{720, 1280}, {1080, 1920}, {768, 1024}, {1100, 1100}}) {
        SCOPED_TRACE(window.width);
        Player game(window);
        saves::skipIntroductions();
        game.launchAt(PackChallenge, 150);

        const auto cells = game.picturesNamed("square_cell.png");
        ASSERT_THAT(cells, SizeIs(144));
        // The first square is at the bottom left and the last at the top right, so these two stand
        // for the whole board. The y axis points up, hence a top below the plate's bottom edge
        // means the board is clear of it.
        EXPECT_GE(cells.front()->boxInWindow().left(), 0);
        EXPECT_LT(cells.back()->boxInWindow().top(), kLevelPlate.bounds().bottom());
        // A square is 100/105 of a cell wide, and shrinking the board has to keep that ratio.
        EXPECT_NEAR(cells.front()->boxInWindow().size.width / game.cellEdge(), 100.0 / 105, 0.001);
    }
}

TEST_F(BoardTest, TheStatusLineFollowsTheBoardOnceASecond) {
    game.launchAt(PackRegular, 1);
    game.drag({0, 5, 10, 15, 20, 21});
    game.drag({3});
    // Nothing has changed yet, although both drags are done: the line catches up only when its
    // second has passed.
    EXPECT_THAT(game.texts(), IsSupersetOf({"MOVES : 0", "FILL : 0 %"}));
    game.wait(1);
    // Six of 25 cells make 24 %. The tap on 3 counts as a move but adds nothing to the fill.
    EXPECT_THAT(game.texts(), IsSupersetOf({"MOVES : 2", "FILL : 24 %"}));

    // The bridge is taken off the fill whether or not a path crosses it yet.
    game.launchAt(PackChallenge, 11);
    game.drag({22, 23, 24, 19, 14});
    // Five cells are drawn and one is taken off for the bridge, so 4 of 25 make 16 %.
    game.wait(1);
    EXPECT_THAT(game.texts(), Contains("FILL : 16 %"));
}

TEST_F(BoardTest, ConnectingEveryPairIsNotEnoughWithACellLeftEmpty) {
    game.launchAt(PackRegular, 1);
    game.drag(game.solution(0));
    game.drag(game.solution(1));
    // Track 2 reaches 3 by way of 8 and not 2, so cell 2 stays empty, and track 1 is left ending
    // at 13. The wait gives the layer time to store a result if it took the board for solved.
    game.drag({12, 13, 12, 7, 8, 3});
    game.wait(2);
    EXPECT_THAT(saves::records(PackRegular), IsEmpty());
}

TEST_F(BoardTest, AWallStandsFromTheStartAndOnlyAPackLetsThePlayerRedrawIt) {
    for (const auto& [pack, level] :
         {std::pair(PackChallenge, kChallengeWallLevel), {PackRegular, kRegularWallLevel}}) {
        game.launchAt(pack, level);
        const int wall = wallTrack();
        // The wall's path is complete and its note has sounded before any touch, yet it counts
        // neither as a move nor towards the fill.
        EXPECT_EQ(game.path(wall), game.solution(wall));
        EXPECT_EQ(game.soundNames().back(), std::to_string(wall) + ".wav");
        EXPECT_THAT(game.texts(), IsSupersetOf({"MOVES : 0", "FILL : 0 %"}));

        // The wall covers two cells. Neighbours in a row differ by 1 and use the sideways picture;
        // otherwise one cell is above the other. The lower index marks the left or bottom half.
        const auto [low, high] = std::ranges::minmax(game.solution(wall));
        const Point lowHalf = game.find(high == low + 1 ? "wall-right.png" : "wall-top.png");
        EXPECT_LT((lowHalf - game.centreOf(low)).length(), game.cellEdge() / 4);

        game.drag({low});
        // In the challenge the tap changes nothing. In a pack it starts the wall's track again,
        // leaving only the tapped dot.
        EXPECT_THAT(game.path(wall), SizeIs(pack == PackChallenge ? 2 : 1));
    }
}

TEST_F(BoardTest, APressOnTheEdgeBetweenADotAndItsNeighbourTakesTheDot) {
    game.launchAt(PackRegular, 31);
    // The press lands on the border between 30 and 31. Level 31 is six cells wide, so 24, where
    // the drag goes next, is directly below 30.
    const Point onEdge{157.5, game.centreOf(30).y};
    game.press(onEdge);
    ASSERT_NE(game.board().m_pCurrentTrack, nullptr);

    // Read while the finger is still down and the drag has a current track.
    const int track = game.board().m_pCurrentTrack->m_nRestoreIndex;
    game.move(game.centreOf(24));
    game.lift(game.centreOf(24));
    EXPECT_THAT(game.path(track), ElementsAre(30, 24));
    EXPECT_EQ(game.layer().shownMoveCount(), 1);
}

TEST_F(BoardTest, EveryReleaseOrCancelEndsTheDrag) {
    game.launchAt(PackRegular, 1);
    for (const auto phase : {engine::TouchPhase::Ended, engine::TouchPhase::Cancelled}) {
        game.drag(game.solution(1));
        // The drag cuts track 1 at 17 and returns to 12. Its path stays at four cells until the
        // touch ends, which makes the ending visible.
        game.hold({12, 17, 12});
        ASSERT_THAT(game.path(1), SizeIs(4));
        // The point is off the board, so the drag has to end without a cell under the finger.
        game.touch(phase, {1, 1}, 0);
        EXPECT_EQ(game.path(1), game.solution(1));
    }
}

TEST_F(BoardTest, ASecondFingerNeitherDisturbsADragNorBlocksOneByResting) {
    game.launchAt(PackRegular, 1);
    // Finger 2 rests off the board before the drag begins. Finger 1 then presses on dot 0 during
    // the drag and is lifted again, as is finger 2; none of this may start a path or end the one
    // from 3.
    game.press({1, 1}, 2);
    game.hold({3, 2});
    game.press(game.centreOf(0), 1);
    game.move(game.centreOf(7), 1);
    game.lift(game.centreOf(7), 1);
    game.lift({1, 1}, 2);
    EXPECT_THAT(game.path(2), ElementsAre(3, 2));

    // The first finger goes on from where it was, which shows that its drag is still open.
    game.move(game.centreOf(7));
    game.move(game.centreOf(12));
    EXPECT_EQ(game.path(2), game.solution(2));
    EXPECT_THAT(game.path(0), IsEmpty());
}

class PathDrawingTest : public SeasonedGameTest {
protected:
    PathDrawingTest() : SeasonedGameTest(harness::Screen::Offscreen) {}

    // Points count y from the bottom and image rows from the top. On the 960 pixel screen y 0 is
    // row 959.
    engine::Pixel pixelAt(Point point) {
        return game.pixelsOnScreen().at(static_cast<int>(point.x), 959 - static_cast<int>(point.y));
    }
};

TEST_F(PathDrawingTest, APathIsAnEvenBandWithRoundCornersAndAHaloUnderTheFinger) {
    constexpr engine::Pixel kTrack0{181, 128, 209, 255};
    game.launchAt(PackRegular, 1);
    const float half = game.cellEdge() / 6;
    const Point corner = game.centreOf(20);
    // The point is 0.8 of a cell below 22, well outside the band, whose half width is only a sixth
    // of a cell. Any change there comes from the halo.
    const Point besideFinger = game.centreOf(22) + Point{0, -game.cellEdge() * 0.8F};
    const engine::Pixel bare = pixelAt(besideFinger);

    game.hold({0, 5, 10, 15, 20, 21, 22});
    // Cell 20 is where the path turns from upwards to rightwards. Measuring the same distance to
    // the left, diagonally and upwards shows that the outer corner is an arc; a square corner
    // would still be coloured on the diagonal.
    for (const Point outwards : {Point{-1, 0}, {-0.707F, 0.707F}, {0, 1}}) {
        EXPECT_EQ(pixelAt(corner + outwards * (half - 1.3F)), kTrack0);
        EXPECT_GT(pixelAt(corner + outwards * (half + 1.3F)).g, 220);
    }
    // The halo darkens the green channel while the finger is down and has to vanish completely on
    // release.
    EXPECT_LT(pixelAt(besideFinger).g, bare.g - 10);
    game.lift({});
    EXPECT_EQ(pixelAt(besideFinger), bare);
}

TEST_F(PathDrawingTest, APathThatEntersABridgeRunsToItsFarEdge) {
    game.launchAt(PackChallenge, 11);
    game.drag({10, 15, 16});
    // The cell ends 0.5 of an edge from its centre, so 0.6 is just beyond it, on the side away
    // from 15.
    EXPECT_EQ(pixelAt(game.centreOf(16) + Point{game.cellEdge() * 0.6F, 0}),
              (engine::Pixel{255, 212, 92, 255}));
}

TEST_F(PathDrawingTest, AskingFriendsSharesTheBoardWithoutThePopUp) {
    saves::setValue(saves::kHints, "hints", "0");
    game.launchAt(PackRegular, 1);
    const Point cell = game.centreOf(7);
    game.tap("dot_hint.png");
    // Clears what launching and opening the pop-up produced, so that the list below holds the
    // sharing calls alone.
    game.forgetOutput();
    game.tap("ask_friend.png");

    EXPECT_THAT(game.javaCalls, ElementsAre("logGA(Ask Friends)", "ShareViaFacebook()"));
    EXPECT_FALSE(game.sees("alert_buyhint.png"));
    const auto shot = engine::Image::loadPng(game.saveFolder() / "screenshot.png");
    ASSERT_EQ(shot.height, 960);
    // Row 2 of the picture matches y 957 on screen, as 959 minus 2. The second sample is at a cell
    // on the board, where a pop-up left in the picture would show.
    EXPECT_NEAR(shot.at(2, 2).g, pixelAt({2, 957}).g, 2);
    EXPECT_NEAR(shot.at(static_cast<int>(cell.x), 959 - static_cast<int>(cell.y)).g, pixelAt(cell).g, 2);
}

}  // namespace
}  // namespace tessarine
