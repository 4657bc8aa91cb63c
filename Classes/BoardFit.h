// Keeps every cell of a centred board within reach of a finger.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace tessarine {

// `edge`, if at that cell size every cell's centre lies in the window and under none of the obstacles.
// Otherwise the largest edge at which the whole board is in view and clear of them by `margin`.
float fitCellEdge(float edge, int columns, int rows, engine::Size window,
                  const std::vector<engine::Rect>& obstacles, float margin);

}  // namespace tessarine
