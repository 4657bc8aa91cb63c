/*
 * Draws small scenes on an offscreen device of 400 x 300 and checks the pixels, batches and
 * textures that come of it. The helpers of the fixture add blocks and black text, and read the
 * screen back with its rows flipped, so that the tests can count y upwards as the scene does.
 * Pixels are mostly read straight after a change, without a frame in between, so a read has to
 * show the scene as it stands.
 */
#include <set>

#include <GLES2/gl2.h>

#include "engine/graphics/Canvas.h"
#include "tests/engine/StageTest.h"

namespace engine {
namespace {

// Hands the canvas to a function, so that a test can call the drawing primitives directly.
struct Sketch : SceneNode {
    explicit Sketch(std::function<void(Canvas&)> paint) : painter(std::move(paint)) {}
    void draw(Canvas& canvas) override { painter(canvas); }
    std::function<void(Canvas&)> painter;
};

// Allows each channel to be off by 3, which leaves room for rounding in the blending. The unary
// plus prints the channels as numbers instead of characters.
MATCHER_P3(IsRgb, r, g, b, "") {
    *result_listener << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

class DrawingTest : public StageTest {
protected:
    DrawingTest() : StageTest(harness::Screen::Offscreen) {}

    // With y up, as in the scene.
    Pixel pixelAt(int x, int y) { return device.pixelsOnScreen().at(x, 299 - y); }

    Sprite* addBlock(Color color, Point centre, int z = 0) {
        auto* block = add(Sprite::createPlain({100, 100}), centre, z);
        block->setColor(color);
        return block;
    }

    Label* addText(const std::string& text, float fontSize) {
        auto* label = add(Label::create(text, "default-font", fontSize), {200, 150});
        label->setColor(kBlack);
        return label;
    }

    // As a host does when its window is resized.
    static void zoomWindow(float factor) { GLView::shared().setViewport({{}, {400 * factor, 300 * factor}}); }

    // The box around all that is not white.
    Rect ink() {
        // Pixels count as ink when green is under 128, so faint edges are left out. At least one
        // such pixel must exist, because the ends of the sets are read unchecked. The 1 is added
        // since both ends belong to the box: ink from x = 10 to 12 is 3 wide.
        const Image image = device.pixelsOnScreen();
        std::set<float> xs;
        std::set<float> ys;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, y).g < 128) {
                    xs.insert(static_cast<float>(x));
                    ys.insert(static_cast<float>(image.height - 1 - y));
                }
            }
        }
        return {{*xs.begin(), *ys.begin()}, {*xs.rbegin() - *xs.begin() + 1, *ys.rbegin() - *ys.begin() + 1}};
    }
};

TEST_F(DrawingTest, NodesBlendInOrderOverWhiteWithYUp) {
    // The blue block is added first but has z 1, so it is drawn over the red one. Its opacity of
    // 128 is about half: at x = 75 it mixes with red to (127, 0, 128), at x = 125 with the white
    // behind to (127, 127, 255).
    addBlock({0, 0, 255}, {100, 50}, 1)->setOpacity(128);
    addBlock({255, 0, 0}, {50, 50});

    EXPECT_THAT(pixelAt(10, 10), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(75, 10), IsRgb(127, 0, 128));
    EXPECT_THAT(pixelAt(125, 10), IsRgb(127, 127, 255));
    EXPECT_THAT(pixelAt(10, 290), IsRgb(255, 255, 255));
}

TEST_F(DrawingTest, WideLinesAndSmoothCirclesShareOneBatch) {
    add(create<Sketch>([](Canvas& canvas) {
        canvas.setColor({0, 0, 0, 1});
        canvas.setLineWidth(40);
        canvas.line({50, 50}, {150, 50}, LineEnds::Round);
        canvas.setColor({0, 0, 0, 0.5});
        canvas.filledCircle({300, 200}, 60, 0, 80, CircleFan::FromRim);
    }));
    EXPECT_THAT(pixelAt(100, 69), IsRgb(0, 0, 0));
    EXPECT_THAT(pixelAt(100, 70), IsRgb(255, 255, 255));
    EXPECT_THAT(pixelAt(168, 50), IsRgb(0, 0, 0));
    EXPECT_THAT(pixelAt(168, 68), IsRgb(255, 255, 255));
    EXPECT_THAT(pixelAt(300, 200), IsRgb(127, 127, 127));

    const Image image = device.pixelsOnScreen();
    // Counts the soft edge pixels, lighter than the circle's 127 and darker than white. The
    // circumference is about 377 pixels, so an edge without smoothing would fall far short.
    const auto rim =
        std::ranges::count_if(image.pixels, [](Pixel pixel) { return pixel.g > 140 && pixel.g < 240; });
    EXPECT_GT(rim, 200);

    DrawList list;
    Director::instance().fillDrawList(list);
    EXPECT_THAT(list.batches(), SizeIs(1));
}

TEST_F(DrawingTest, AShrunkenPictureNeitherShimmersNorGetsAFringe) {
    // Black and white lines on the left; on the right, white lines between lines of transparent red.
    Image lines{120, 120, {}};
    // The lines are one row high and the picture is shrunk to a third, so three rows fall on each
    // screen pixel. Plain sampling would alternate between light and dark from row to row.
    for (int i = 0; i < 120 * 120; ++i) {
        const Pixel between = i % 120 < 60 ? Pixel{0, 0, 0, 255} : Pixel{255, 0, 0, 0};
        lines.pixels.push_back(i / 120 % 2 == 0 ? Pixel{255, 255, 255, 255} : between);
    }
    const std::string path = device.saveFolder() / "lines.png";
    ASSERT_TRUE(lines.savePng(path));
    addBlock({0, 0, 255}, {50, 50});
    add(Sprite::create(path), {20, 20})->setScale(1.0F / 3);

    for (int y = 5; y < 9; ++y) {
        EXPECT_THAT(pixelAt(10, y), IsRgb(128, 128, 128));
        // Half-covering white over blue. If the hidden red were averaged in without regard to its
        // alpha, this would come out near (128, 64, 191).
        EXPECT_THAT(pixelAt(30, y), IsRgb(128, 128, 255));
    }
}

TEST_F(DrawingTest, TextIsAsSharpUnderAScaleAsAtItsOwnSize) {
    // Fully black pixels are counted because blurring turns them grey and so lowers the number.
    const auto solidPixels = [this] {
        return std::ranges::count(device.pixelsOnScreen().pixels, Pixel{0, 0, 0, 255});
    };
    Label* label = addText("Hill", 30);
    const auto atOwnSize = solidPixels();
    // Keeps the comparisons below from passing on a label that draws next to nothing.
    ASSERT_GT(atOwnSize, 50);

    label->removeFromParent();
    label = addText("Hill", 90);
    label->setScale(1.0F / 3);
    // The fractions put the label between pixels, which must not soften it either.
    label->setPosition({200.4F, 150.3F});
    EXPECT_EQ(solidPixels(), atOwnSize);

    // The surface keeps its size, and shows the lower left of the enlarged picture.
    label->removeFromParent();
    addText("Hill", 18.75)->setPosition({100.4F, 80.3F});
    device.frame();
    // 18.75 times 1.6 is 30, the size of the first label. The frame before it has already drawn
    // the text small, so it must be rendered anew for the larger window.
    zoomWindow(1.6F);
    EXPECT_EQ(solidPixels(), atOwnSize);
}

TEST_F(DrawingTest, TheTexturesOfTextsThatAreGoneOrResizedAreFreed) {
    const auto texturesInGL = [] {
        int count = 0;
        // GL offers no count of textures, so the names are probed. Fifty rounds with a new text
        // and a new size each would leak about 100, well within the range.
        for (GLuint name = 1; name < 1000; ++name) {
            count += glIsTexture(name);
        }
        return count;
    };
    Label* label = addText("0", 20);
    for (int step = 1; step <= 50; ++step) {
        label->setText(std::to_string(step));
        device.frame();
        zoomWindow(1 + static_cast<float>(step) / 20);
        device.frame();
    }
    // This frame's and the last one's.
    EXPECT_THAT(texturesInGL(), AllOf(Ge(1), Le(2)));
}

TEST_F(DrawingTest, TextWrapsAndAlignsFromTheTopOfItsBoxAndIsNeverClipped) {
    Label* label = addText("HHHH HHHH", 20);
    const Rect oneLine = ink();

    label->setBox({60, 200}, TextAlignment::Right);
    const Rect wrapped = ink();
    // The box is 60 x 200 about (200, 150), so its right edge is at 230 and its top at 250. The
    // letters start a little below the top.
    EXPECT_NEAR(wrapped.right(), 230, 3);
    EXPECT_NEAR(wrapped.top(), 245, 4);
    EXPECT_GT(wrapped.size.height, 2 * oneLine.size.height);

    // Narrower than a word and lower than a line, yet the same ink must appear.
    label->setBox({10, 5});
    EXPECT_EQ(ink().size, wrapped.size);
}

TEST_F(DrawingTest, OnlyAFrameThatDiffersIsSubmitted) {
    Sprite* block = addBlock(kBlack, {50, 50});
    Label* label = addText("1", 20);
    EXPECT_TRUE(device.frame());
    EXPECT_FALSE(device.frame());

    // One step below the full 255, the smallest change of opacity there is.
    block->setOpacity(254);
    EXPECT_TRUE(device.frame());
    label->setText("7");
    EXPECT_TRUE(device.frame());
    EXPECT_FALSE(device.frame());
}

TEST_F(DrawingTest, AFadePassesThroughItsColour) {
    auto* next = Scene::create();
    next->addChild(Sprite::createPlain({100, 100}));
    next->children().front()->setColor({0, 0, 255});
    Director::instance().replaceScene(next, 0.5, {255, 0, 0});

    EXPECT_THAT(pixelAt(10, 10), IsRgb(255, 255, 255));
    // The first half of the 0.5 seconds fades from the old scene to red, the second from red to
    // the new one. After 0.125 white is halfway to red, at 0.25 the screen is all red, and at 0.5
    // the new scene stands alone.
    device.frame(0.125);
    EXPECT_THAT(pixelAt(10, 10), IsRgb(255, 128, 128));
    device.frame(0.125);
    EXPECT_THAT(pixelAt(10, 10), IsRgb(255, 0, 0));
    device.frame(0.25);
    EXPECT_THAT(pixelAt(10, 10), IsRgb(0, 0, 255));
}

TEST_F(DrawingTest, AScreenshotShowsTheSceneAndLeavesTheScreenWorking) {
    Sprite* block = addBlock({0, 200, 0}, {50, 50});
    ASSERT_TRUE(Director::instance().saveScreenshot("shot.png"));
    const Image saved = Image::loadPng(device.saveFolder() / "shot.png");

    // Turning black in between proves that the screen is still being redrawn, so the comparison
    // below is not with a stale picture.
    block->setColor(kBlack);
    EXPECT_THAT(pixelAt(10, 10), IsRgb(0, 0, 0));
    block->setColor({0, 200, 0});
    EXPECT_TRUE(saved == device.pixelsOnScreen());
}

}  // namespace
}  // namespace engine
