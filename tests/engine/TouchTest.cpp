/*
 * Sends touches and back keys to a scene and checks who is told of them, and in what order.
 * Listener layers and menu buttons write to the fixture's shared events list, which the tests
 * compare as a whole, so a call too many fails as well as one too few. Most tests use finger
 * positions at the centre, where the buttons are, and in a corner, where there are none.
 */
#include "tests/engine/StageTest.h"

namespace engine {
namespace {

// Claims every touch and notes what it is told.
struct Listener : Layer {
    Listener(std::vector<std::string>& log, std::string label, TouchRegistration how)
        : events(log), name(std::move(label)), registration(how) {
        // Comes after the members are set, so touchRegistration() has its answer ready if it is
        // asked for at once.
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    TouchRegistration touchRegistration() const override { return registration; }
    bool onTouchBegan(const Touch& /*touch*/) override {
        events.push_back(name + " began");
        return true;
    }
    void onTouchMoved(const Touch& /*touch*/) override { events.push_back(name + " moved"); }
    void onTouchEnded(const Touch& /*touch*/) override { events.push_back(name + " ended"); }
    void onTouchCancelled(const Touch& /*touch*/) override { events.push_back(name + " cancelled"); }
    void onBackKey() override { events.push_back(name + " back"); }

    std::vector<std::string>& events;
    std::string name;
    TouchRegistration registration;
};

class TouchTest : public StageTest {
protected:
    static constexpr Point kCentre{200, 150};
    static constexpr Point kCorner{5, 5};

    // The default registration is not targeted, which makes a multi-touch layer.
    Listener* listen(const std::string& name, TouchRegistration how = {}, int z = 0) {
        return add(create<Listener>(events, name, how), {}, z);
    }
};

TEST_F(TouchTest, TargetedLayersComeByPriorityThenMultiTouchOnesUnlessSwallowed) {
    listen("multi", {}, 9);
    auto* late = listen("late", {.isTargeted = true, .priority = 100}, 5);
    listen("early", {.isTargeted = true, .priority = 50});
    // A plain layer on top that accepts touches but claims none must not get in the way.
    add(create<Layer>(), {}, 20)->setTouchEnabled(true);

    device.press(kCentre);
    // The lower priority number comes first whatever the z: "early" has z 0, "late" z 5 and
    // "multi" z 9.
    EXPECT_THAT(events, ElementsAre("early began", "late began", "multi began"));
    device.lift(kCentre);

    events.clear();
    // Changed while the layer is already listening, so the registration has to be read again for
    // the next touch. "early" comes before the layer that swallows and still hears of it.
    late->registration.swallows = true;
    device.tapAt(kCentre);
    EXPECT_THAT(events, ElementsAre("early began", "late began", "early ended", "late ended"));
}

TEST_F(TouchTest, TheTopmostButtonThatIsShownAndEnabledTakesATap) {
    // Swallows touches from z 99, yet the menus are asked first, so it gets just the tap that no
    // button takes.
    listen("board", {.isTargeted = true, .priority = 100, .swallows = true}, 99);
    MenuItem* upper = button(note("upper"));
    auto* holder = add(create<SceneNode>(), {}, 1);
    holder->addChild(Menu::create({upper}));
    auto* lowerMenu = add(Menu::create({button(note("lower"))}), kCentre);

    // Four taps at one place: the upper button takes the first. Disabled, then hidden with its
    // holder, it leaves two to the lower one, and the last falls through to the board.
    device.tapAt(kCentre);
    upper->setEnabled(false);
    device.tapAt(kCentre);
    upper->setEnabled(true);
    holder->setVisible(false);
    device.tapAt(kCentre);
    lowerMenu->setTouchEnabled(false);
    device.tapAt(kCentre);
    EXPECT_THAT(events, ElementsAre("upper", "lower", "lower", "board began", "board ended"));
}

TEST_F(TouchTest, AButtonFiresOnlyOnReleaseInsideItAndMayRemoveItself) {
    // Declared ahead of the menu because the callback refers to it.
    Menu* menu = nullptr;
    menu = add(Menu::create({button([&] {
                   menu->removeFromParent();
                   events.emplace_back("fired");
               })}),
               kCentre);
    // A new node is kept until the frame ends. From here on the scene holds the menu, so the
    // removal in the callback takes away that hold while the touch is still being handled.
    device.frame();

    // Three touches that must not fire: released outside, begun outside, and released after the
    // menu was hidden.
    device.press(kCentre);
    device.lift(kCorner);
    device.press(kCorner);
    device.lift(kCentre);
    device.press(kCentre);
    menu->setVisible(false);
    device.lift(kCentre);
    EXPECT_THAT(events, IsEmpty());

    menu->setVisible(true);
    device.press(kCentre);
    // Leaving the button and coming back still counts as a tap.
    device.move(kCorner);
    device.lift(kCentre);
    EXPECT_THAT(events, ElementsAre("fired"));
}

TEST_F(TouchTest, AButtonLooksPressedWhileItsFingerIsOnIt) {
    const std::string normal = "Images/GameScreen/dot_restart.png";
    const std::string pressed = "Images/GameScreen/dot_restart_pressed.png";
    add(Menu::create({MenuItem::create({normal, pressed}, [] {})}), kCentre);
    const auto pictureDrawn = [] {
        DrawList list;
        Director::instance().fillDrawList(list);
        // The button is all there is to draw, so the first batch has its picture.
        return list.batches().at(0).texture->name;
    };

    device.press(kCentre);
    EXPECT_EQ(pictureDrawn(), pressed);
    device.move(kCorner);
    EXPECT_EQ(pictureDrawn(), normal);
    device.move(kCentre);
    EXPECT_EQ(pictureDrawn(), pressed);
    device.lift(kCentre);
    EXPECT_EQ(pictureDrawn(), normal);
}

TEST_F(TouchTest, ALayerThatLosesATouchInProgressGetsOneCancel) {
    // Disabling touches, removing the layer and stopping the animation must each end the touch in
    // the same way.
    const std::vector<std::function<void(Layer&)>> losses = {
        [](Layer& layer) { layer.setTouchEnabled(false); },
        [](Layer& layer) { layer.removeFromParent(); },
        [](Layer&) {
            Director::instance().stopAnimation();
            Director::instance().startAnimation();
        },
    };
    for (const auto& lose : losses) {
        events.clear();
        // Keeps the layer alive through the loss that removes it from the scene.
        const Ref<Layer> layer = listen("layer");
        device.press(kCentre);
        lose(*layer);
        // The finger is still down, but after the cancel the layer must hear neither its move nor
        // its end.
        device.move(kCorner);
        device.lift(kCorner);
        EXPECT_THAT(events, ElementsAre("layer began", "layer cancelled"));
        layer->removeFromParent();
    }
}

TEST_F(TouchTest, NothingIsDeliveredFromTheRequestForANewSceneUntilItsFadeIsOver) {
    listen("old");
    // Finger 1 stays down throughout the change of scene. The old scene gets its cancel, and the
    // lift after the fade must not reach the new one.
    device.press(kCorner, 1);
    auto* next = Scene::create();
    next->addChild(create<Listener>(events, "new", TouchRegistration{}));

    Director::instance().replaceScene(next, 0.5, kBlack);
    // The request alone does not swap the scenes, so the old one is still running here.
    EXPECT_EQ(Director::instance().runningScene(), &scene);
    while (Director::instance().isChangingScene()) {
        device.press(kCentre);
        device.lift(kCentre);
        Director::instance().handleBackKey();
        device.frame();
    }
    device.lift(kCorner, 1);
    // With the fade over, input works again, and the new scene's first event is this key.
    device.backKey();
    EXPECT_THAT(events, ElementsAre("old began", "old cancelled", "new back"));
}

}  // namespace
}  // namespace engine
