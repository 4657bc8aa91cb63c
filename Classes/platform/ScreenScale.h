// Turns units of the 1536 x 2048 portrait design, in which all layout and art is made, into window points.
#pragma once

#include "engine/scene/SceneNode.h"

namespace tessarine {

inline constexpr engine::Size _DESIGN_SIZE{1536, 2048};

// Takes the factors from the window. Every screen calls this before it lays anything out.
void _ADJUST_SCALE_SCREEN();

// Stretches the node to the window's proportions.
void _SET_SCALE_TO_NODE(engine::SceneNode* node);

// Keep the node's proportions, and fit it to the window's width or height.
void _SET_SCALE_TO_NODE_X(engine::SceneNode* node);
void _SET_SCALE_TO_NODE_Y(engine::SceneNode* node);

float _SET_SCALE_X(float v);
float _SET_SCALE_Y(float v);

// Fonts grow in four steps of window width. The second is 4.8 times the first.
float _SET_SCALE_FONT_SIZE(float v);
float _SET_SCALE_FONT_SIZE_FREE(float v);

// The Challenge's cells, by class of window width: the usual size, and the one for its large boards.
float _SET_SCALE_BALL(float v);
float _SET_SCALE_BALL_LV60(float v);

}  // namespace tessarine
