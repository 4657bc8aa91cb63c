/*
 * Chooses the cell size of a board that is centred in the window. The wanted edge is first tried
 * cell by cell and kept if it passes; only then is a smaller one computed from the window and the
 * obstacles. Both steps measure from the window's centre.
 */
#include "Classes/BoardFit.h"

#include <algorithm>

namespace tessarine {
namespace {

using engine::Point;
using engine::Rect;

bool isEveryCellInReach(float edge, int columns, int rows, engine::Size window,
                        const std::vector<Obstacle>& obstacles) {
    const Point middleCell{static_cast<float>(columns - 1) / 2, static_cast<float>(rows - 1) / 2};
    // With 5 columns the middle cell is 2, so column 0 lies two edges left of the centre.
    const Point firstCentre = window.centre() - middleCell * edge;
    // Testing the first cell is enough, since the board is symmetric about the centre.
    if (std::min(firstCentre.x, firstCentre.y) < edge / 4) {
        return false;
    }
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Point centre =
                firstCentre + Point{static_cast<float>(column), static_cast<float>(row)} * edge;
            const Rect cell{centre - Point{edge / 2, edge / 2}, {edge, edge}};
            if (std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
                    return obstacle.isButton ? obstacle.box.overlaps(cell) : obstacle.box.contains(centre);
                })) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

float fitCellEdge(float edge, int columns, int rows, engine::Size window,
                  const std::vector<Obstacle>& obstacles, float margin) {
    if (isEveryCellInReach(edge, columns, rows, window, obstacles)) {
        return edge;
    }
    // A reach of 320 with a margin of 10 gives 7 cells 2 * 310 / 7, about 88.6 each.
    const auto edgeWithin = [margin](float reach, int cells) {
        return 2 * (reach - margin) / static_cast<float>(cells);
    };
    const Point centre = window.centre();
    edge = std::min({edge, edgeWithin(centre.x, columns), edgeWithin(centre.y, rows)});
    for (const auto& [box, isButton] : obstacles) {
        // The board may pass the obstacle at its side or stop short below it.
        const float sideways = std::max(box.left() - centre.x, centre.x - box.right());
        // Clearing an obstacle in one direction is enough, hence max; every obstacle must be
        // cleared, hence min.
        edge = std::min(edge,
                        std::max(edgeWithin(sideways, columns), edgeWithin(box.bottom() - centre.y, rows)));
    }
    // An obstacle over the centre can make the result negative, so the edge is held at 1 or more.
    return std::max(edge, 1.0F);
}

}  // namespace tessarine
