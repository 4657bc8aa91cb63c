/*
 * Checks the node tree of a running scene: how long nodes live, in what order they are visited and
 * where they end up in the window. It also covers what the engine gives back when an asset or a
 * Java method is missing. The window is 400 x 300, which the expected positions rely on.
 */
#include "engine/audio/Audio.h"
#include "engine/java/Java.h"
#include "tests/engine/StageTest.h"

namespace engine {
namespace {

using SceneTreeTest = StageTest;

TEST_F(SceneTreeTest, ANewNodeGoesAtTheEndOfTheFrameUnlessSomethingKeepsIt) {
    struct Watched : SceneNode {
        explicit Watched(std::function<void()> onGone) : gone(std::move(onGone)) {}
        ~Watched() override { gone(); }
        std::function<void()> gone;
    };
    create<Watched>(note("loose"));
    auto* kept = add(create<Watched>(note("kept")));
    EXPECT_THAT(events, IsEmpty());

    device.frame();
    EXPECT_THAT(events, ElementsAre("loose"));
    // No frame follows, so the node must go as soon as the scene lets go of it.
    kept->removeFromParent();
    EXPECT_THAT(events, ElementsAre("loose", "kept"));
}

TEST_F(SceneTreeTest, NodesComeByZThenArrivalWithNegativeZBeforeTheirParent) {
    for (const auto [z, tag] : {std::array{5, 1}, {-1, 2}, {5, 3}, {0, 4}, {-7, 5}}) {
        scene.addChild(create<SceneNode>(), z, tag);
    }
    // Neither a node that is no child nor a tag that no child has may disturb the tree.
    scene.removeChild(create<SceneNode>());
    scene.removeChildByTag(0);

    std::vector<int> tags;
    scene.forEachNode([&](SceneNode& node) { tags.push_back(node.tag()); });
    // kNoTag is the scene itself, visited after z -7 and -1 and before z 0. Tags 1 and 3 share z 5
    // and keep their order of arrival.
    EXPECT_THAT(tags, ElementsAre(5, 2, kNoTag, 4, 1, 3));
}

TEST_F(SceneTreeTest, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    auto* layer = add(create<Layer>(), {10, 0});
    auto* sprite = Sprite::createPlain({20, 20});
    layer->addChild(sprite);
    EXPECT_EQ(sprite->boxInWindow().origin, (Point{0, -10}));

    layer->setScale(0.5F);
    // The layer's centre is at (210, 150). The sprite at (10, 0) is (200, 150) away from it, and
    // half of that leaves (110, 75).
    EXPECT_EQ(sprite->boxInWindow().centre(), (Point{110, 75}));
    layer->setScale(0);
    EXPECT_EQ(sprite->boxInWindow().centre(), (Point{210, 150}));
}

TEST_F(SceneTreeTest, AMenuAlignsItsItemsByScaledSizeAroundTheWindowCentre) {
    MenuItem* first = button();
    MenuItem* second = button();
    second->setScale(0.5F);
    auto* menu = Menu::create({first, second});
    scene.addChild(menu);

    menu->alignInColumn(10);
    // Heights of 100 and 50 with a gap of 10 make 160, from y = 70 to 230. The first item fills
    // 130 to 230, the second 70 to 120.
    EXPECT_EQ(first->boxInWindow().centre(), (Point{200, 180}));
    EXPECT_EQ(second->boxInWindow().centre(), (Point{200, 95}));
    menu->alignInRow(10);
    EXPECT_EQ(first->boxInWindow().centre(), (Point{170, 150}));

    menu->setOpacity(40);
    EXPECT_EQ(second->opacity(), 40);
}

TEST_F(SceneTreeTest, AMissingAssetIsLoggedOnceAndGivesSomethingHarmless) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(add(Sprite::create("absent.png"))->size(), Size{});
        // Here the missing asset is the font, named "Absent". The text must still get a width.
        EXPECT_GT(add(Label::create("default font", "Absent", 20))->size().width, 50);
        audio::playEffect("absent.wav");
        device.frame();
    }
    EXPECT_THAT(device.missingAssets,
                ElementsAre(HasSubstr("absent.png"), HasSubstr("Absent"), HasSubstr("absent.wav")));
    EXPECT_THAT(device.sounds, IsEmpty());
}

TEST_F(SceneTreeTest, AMissingJavaMethodIsLoggedOnceAndReturnsNothing) {
    // Without a caller no method can be reached, so the call counts as missing.
    java::setCaller(nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(java::callStatic({"some/Class", "name", "()Ljava/lang/String;"}), std::nullopt);
    }
    EXPECT_THAT(device.log, ElementsAre(HasSubstr("some/Class.name")));
}

}  // namespace
}  // namespace engine
