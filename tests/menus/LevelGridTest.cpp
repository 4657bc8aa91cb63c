/*
 * Plays on the level selection screen and checks its tiles, marks, pages and touches by what is on
 * display. Where records matter they are saved before the launch, then the pack is opened and the
 * grid is tapped or dragged. A page that turned is recognised by its title picture, a level that
 * opened by its LVL text.
 */
#include "tests/GameTest.h"

namespace tessarine {
namespace {

using engine::Point;
using LevelGridTest = SeasonedGameTest;

TEST(LevelGridLayoutTest, TilesSpanTheWindowUpToTheirPicturesSize) {
    const struct {
        desktop::DeviceSize window;
        float edge;
        // The x of the tile's centre and the y of its bottom edge. In proportion to the width, the
        // edge of 94.857 at 720 would become about 202 at 1536, so 152 shows that growth stops.
        Point firstOfBottomRow;
    } cases[] = {{{720, 1280}, 94.857F, {156, 256}}, {{1536, 2048}, 152, {434, 409}}};
    for (const auto& [window, edge, place] : cases) {
        Player game(window);
        game.launch();
        game.openPack(PackRegular);
        const engine::Rect tile = game.picturesNamed("block0.png").front()->boxInWindow();
        EXPECT_NEAR(tile.size.width, edge, 0.001);
        EXPECT_NEAR(tile.centre().x, place.x, 0.001);
        EXPECT_NEAR(tile.bottom(), place.y, 0.001);
    }
}

TEST_F(LevelGridTest, LevelsOpenUpToTheFirstOneWithoutARecord) {
    saves::setRecords(PackMania9, {{1, {5, "star"}}, {2, {9, "check"}}, {4, {5, "star"}}});
    game.launch();
    game.openPack(PackMania9);
    EXPECT_THAT(game.picturesNamed("star.png"), SizeIs(2));
    EXPECT_THAT(game.picturesNamed("checked.png"), SizeIs(1));
    // The page has thirty levels: three with records, level 3 open, and 5 to 30 locked, which
    // makes 26.
    EXPECT_THAT(game.picturesNamed("lock-org.png"), SizeIs(26));
    EXPECT_THAT(game.texts(), AllOf(Contains("3"), Not(Contains("4"))));

    game.forgetOutput();
    // Level 4 has a record but lies behind the gap at 3, so it stays as closed as level 5.
    game.tapLevel(4);
    game.tapLevel(5);
    EXPECT_THAT(game.sounds, IsEmpty());
    game.tapLevel(3);
    EXPECT_THAT(game.texts(), Contains("LVL 3"));
}

TEST_F(LevelGridTest, ADragLongerThanATileTurnsOnePageWithinTheFive) {
    game.launch();
    game.openPack(PackJumbo);
    const float tile = game.picturesNamed("block0.png").front()->boxInWindow().size.width;
    game.press({400, 100});
    // Half a unit short of a tile's width, so the page must stay. The turn back that follows has
    // no earlier page to go to.
    game.lift({400 - tile + 0.5F, 100});
    game.turnPages(-1);
    EXPECT_NEAR(game.find("10x10.png").x, 320, 1);

    // Four turns lead from the first page to the fifth; the other three must have no effect.
    game.turnPages(7);
    EXPECT_NEAR(game.find("13x13(31-60).png").x, 320, 1);
    EXPECT_THAT(game.texts(), IsSupersetOf({"31", "60"}));
    EXPECT_THAT(Player::shown<engine::MenuItem>(),
                Contains(Property(&engine::MenuItem::isEnabled, false)).Times(1));
    EXPECT_FALSE(Player::shown<engine::MenuItem>().back()->isEnabled());
    game.turnPages(-1);
    EXPECT_NEAR(game.find("13x13(1-30).png").x, 320, 1);
}

TEST_F(LevelGridTest, TheGridFollowsItsFirstFingerUntilThatIsLiftedOrCancelled) {
    game.launch();
    game.openPack(PackJumbo);
    const Point firstTile = game.picturesNamed("block5.png").front()->boxInWindow().centre();
    const Point resting{150, 860};
    game.press({500, firstTile.y});
    // The second finger rests on the grid while the first one drags. Only the first finger's lift
    // may turn the page, and only once, from 10x10 to 11x11.
    game.press(resting, 1);
    game.lift(firstTile);
    game.lift(resting, 1);
    game.wait(1);
    EXPECT_TRUE(game.sees("11x11.png"));

    game.press(resting);
    // If a cancelled touch kept hold of the grid, the next drag would count as a second finger and
    // the page would stay at 11x11.
    game.touch(engine::TouchPhase::Cancelled, resting, 0);
    game.turnPages(1);
    EXPECT_TRUE(game.sees("12x12.png"));
}

TEST_F(LevelGridTest, TheChallengesGridShowsStarsAndOutlivesTheSceneThatMadeItsManager) {
    saves::setRecords(PackChallenge, {{1, {5, "star"}}, {2, {6, "2star"}}, {16, {9, "check"}}});
    game.launch();
    game.openPack(PackChallenge);
    for (const char* mark : {"lv3stars.png", "lv2stars.png", "lv1star_grey.png"}) {
        EXPECT_THAT(game.picturesNamed(mark), SizeIs(1)) << mark;
    }
    game.tapLevel(2);
    EXPECT_THAT(game.texts(), Contains("LVL 2/150"));
}

}  // namespace
}  // namespace tessarine
