// Keeps every cell of a centred board within reach of a finger.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace tessarine {

// A button takes the touches of any part of a cell that it covers. Other things may cover all but its centre.
struct Obstacle {
    engine::Rect box;
    bool isButton;
};

// `edge`, if at that cell size every cell's centre lies at least a quarter of a cell inside the window and no
// obstacle is in a cell's way. Otherwise the largest edge at which the whole board is in view and clear of
// them by `margin`.
float fitCellEdge(float edge, int columns, int rows, engine::Size window,
                  const std::vector<Obstacle>& obstacles, float margin);

}  // namespace tessarine
