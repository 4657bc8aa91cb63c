/*
 * Drives timers and actions with chosen amounts of time and checks when callbacks run and where
 * nodes stand. The callbacks note their names in the fixture's events, so the order and number of
 * calls can be compared.
 */
#include "tests/engine/StageTest.h"

namespace engine {
namespace {

using TimeTest = StageTest;

TEST_F(TimeTest, ATimerRunsFromItsNodesEntranceToItsRemovalHiddenOrNot) {
    // The Ref keeps the node alive while it is outside the scene.
    const Ref<SceneNode> node = create<SceneNode>();
    node->schedule("tick", 1, note("tick"));
    node->setVisible(false);
    device.wait(5);
    scene.addChild(node);

    // At 60 frames a second, 119 frames fall just short of the second tick and one more reaches
    // it.
    for (int i = 0; i < 119; ++i) {
        device.frame();
    }
    EXPECT_THAT(events, SizeIs(1));
    device.frame();
    EXPECT_THAT(events, SizeIs(2));

    // Without cleanup the timer is kept but stands still, whereas the plain removal further down
    // drops it for good.
    node->removeFromParent(Cleanup::No);
    device.wait(5);
    scene.addChild(node);
    device.wait(1);
    EXPECT_THAT(events, SizeIs(3));

    node->removeFromParent();
    scene.addChild(node);
    device.wait(5);
    EXPECT_THAT(events, SizeIs(3));
}

TEST_F(TimeTest, StepsFollowOneAnotherWithoutLosingTime) {
    auto* node = add(create<SceneNode>());
    node->runAction({delay(0.1), moveTo(0.2, {100, 0}), call(note("there")), fadeTo(0.4, 55)});

    device.frame(0.2);
    EXPECT_NEAR(node->position().x, 50, 0.01);
    // The move ends at 0.3 of the 0.4 seconds. The remaining 0.1 goes to the fade, a quarter of
    // the way from 255 to 55.
    device.frame(0.2);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_THAT(events, ElementsAre("there"));
    EXPECT_NEAR(node->opacity(), 205, 1);
}

TEST_F(TimeTest, ConcurrentRelativeMovesAddUp) {
    auto* node = add(create<SceneNode>());
    node->runAction({moveBy(0.5, {-300, 0})});
    device.wait(0.2);
    node->runAction({moveBy(0.5, {-300, 0})});
    device.wait(1);
    EXPECT_NEAR(node->position().x, -600, 0.01);
}

TEST_F(TimeTest, ACallbackMayRemoveNodesAndRestartItsOwnTimer) {
    auto* first = add(create<SceneNode>());
    auto* second = add(create<SceneNode>());
    first->runAction({delay(0.5), call([&] { second->removeFromParent(); }),
                      call([&] { first->removeFromParent(); }), call(note("after removal"))});
    second->schedule("tick", 0.5, note("removed timer"));
    // The first tick at 1 second replaces the timer with one of 2 seconds, which fires at 3 and 5
    // before the wait ends at 5.5.
    scene.schedule("tick", 1, [this] { scene.schedule("tick", 2, note("slower")); });

    device.wait(5.5);
    EXPECT_THAT(events, ElementsAre("slower", "slower"));
}

TEST_F(TimeTest, TimeInTheBackgroundDoesNotCount) {
    auto* node = add(create<SceneNode>());
    node->runAction({moveTo(1, {100, 0})});
    device.wait(0.5);

    Director::instance().stopAnimation();
    device.wait(3);
    Director::instance().startAnimation();
    // The first frame after the return reports an hour, which must not move the node.
    device.frame(3600);
    EXPECT_NEAR(node->position().x, 50, 0.01);
}

}  // namespace
}  // namespace engine
