/*
 * Checks the scale helpers for a row of window widths, most of them at or next to a step in the
 * factors. Each width gets its own device, and _ADJUST_SCALE_SCREEN() runs before the factors are
 * read.
 */
#include "Classes/platform/ScreenScale.h"
#include "tests/GameTest.h"

namespace tessarine {
namespace {

TEST(ScreenScaleTest, FontsAndCellsStepAtTheirWindowWidths) {
    const struct {
        int width;
        float font;
        float ball;
        float ballLv60;
    } cases[] = {
        {479, 0.5F, 0.45F, 0.45F}, {480, 0.5F, 0.5F, 0.46F}, {640, 0.5F, 0.7F, 0.48F},
        {768, 0.5F, 0.85F, 0.6F},  {769, 0.7F, 0.85F, 0.6F}, {1080, 0.7F, 1.2F, 0.85F},
        {1535, 0.7F, 1, 0.95F},    {1536, 1, 1, 0.95F},      {1537, 1.3F, 1, 0.95F},
        {1600, 1.3F, 1, 1},
    };
    for (const auto& [width, font, ball, ballLv60] : cases) {
        SCOPED_TRACE(width);
        const harness::Device device({width, 1024});
        device.runEmptyScene();
        _ADJUST_SCALE_SCREEN();
        // A length of 1536 spans the window's full width. Vertically 100 becomes 50, because the
        // window is 1024 high against 2048.
        EXPECT_FLOAT_EQ(_SET_SCALE_X(1536), static_cast<float>(width));
        EXPECT_FLOAT_EQ(_SET_SCALE_Y(100), 50);
        EXPECT_FLOAT_EQ(_SET_SCALE_FONT_SIZE_FREE(10), 48 * font);
        EXPECT_FLOAT_EQ(_SET_SCALE_BALL(1), ball);
        EXPECT_FLOAT_EQ(_SET_SCALE_BALL_LV60(1), ballLv60);
    }
}

}  // namespace
}  // namespace tessarine
