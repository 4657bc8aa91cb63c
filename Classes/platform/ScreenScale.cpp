/*
 * Derives scale factors from the window's size and applies them to nodes, lengths, fonts and
 * cells. The node, length and font factors are stored by _ADJUST_SCALE_SCREEN and are 0 until it
 * runs, so anything scaled earlier shrinks to nothing. Cell factors are looked up from the current
 * window width at each call instead.
 */
#include "Classes/platform/ScreenScale.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/scene/Director.h"

namespace tessarine {
namespace {

struct CellFactors {
    float belowWidth;
    double ball;
    double ballLv60;
};

// Rows must stay in rising order of belowWidth, because the first match is taken. The infinite
// last bound ensures that the search finds a row and can be dereferenced.
constexpr std::array<CellFactors, 10> kCellFactors = {{
    {.belowWidth = 480, .ball = 0.45, .ballLv60 = 0.45},
    {.belowWidth = 540, .ball = 0.5, .ballLv60 = 0.46},
    {.belowWidth = 600, .ball = 0.6, .ballLv60 = 0.55},
    {.belowWidth = 720, .ball = 0.7, .ballLv60 = 0.48},
    {.belowWidth = 768, .ball = 0.8, .ballLv60 = 0.58},
    {.belowWidth = 800, .ball = 0.85, .ballLv60 = 0.6},
    {.belowWidth = 1080, .ball = 0.9, .ballLv60 = 0.64},
    {.belowWidth = 1200, .ball = 1.2, .ballLv60 = 0.85},
    {.belowWidth = 1600, .ball = 1, .ballLv60 = 0.95},
    {.belowWidth = std::numeric_limits<float>::infinity(), .ball = 1, .ballLv60 = 1},
}};

float _scaleX = 0;
float _scaleY = 0;
float _scaleFont = 0;

// A width of 768 gives scale 0.5 and font factor 0.5; 1080 gives about 0.70 and 0.7; 1536 gives
// exactly 1 and 1; anything wider gets 1.3.
float fontFactor(float scaleX) {
    if (scaleX == 1) {
        return 1;
    }
    if (scaleX <= 0.5F) {
        return 0.5F;
    }
    return scaleX < 1 ? 0.7F : 1.3F;
}

const CellFactors& cellFactors() {
    const float width = engine::windowSize().width;
    // The bound is exclusive: a width of 720 falls in the row for 768, where a usual cell of 100
    // becomes 80.
    return *std::ranges::find_if(kCellFactors,
                                 [width](const CellFactors& row) { return width < row.belowWidth; });
}

}  // namespace

void _ADJUST_SCALE_SCREEN() {
    _scaleX = engine::windowSize().width / _DESIGN_SIZE.width;
    _scaleY = engine::windowSize().height / _DESIGN_SIZE.height;
    _scaleFont = fontFactor(_scaleX);
}

void _SET_SCALE_TO_NODE(engine::SceneNode* node) {
    node->setScale({_scaleX, _scaleY});
}

void _SET_SCALE_TO_NODE_X(engine::SceneNode* node) {
    node->setScale(_scaleX);
}

void _SET_SCALE_TO_NODE_Y(engine::SceneNode* node) {
    node->setScale(_scaleY);
}

float _SET_SCALE_X(float v) {
    return v * _scaleX;
}

float _SET_SCALE_Y(float v) {
    return v * _scaleY;
}

float _SET_SCALE_FONT_SIZE(float v) {
    return v * _scaleFont;
}

float _SET_SCALE_FONT_SIZE_FREE(float v) {
    return static_cast<float>(_SET_SCALE_FONT_SIZE(v) * 4.8);
}

float _SET_SCALE_BALL(float v) {
    return static_cast<float>(v * cellFactors().ball);
}

float _SET_SCALE_BALL_LV60(float v) {
    return static_cast<float>(v * cellFactors().ballLv60);
}

}  // namespace tessarine
