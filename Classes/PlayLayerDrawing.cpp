// The play layer's own drawing. The paths come from the board anew in every frame.
#include <numbers>

#include "Classes/PlayLayer.h"

namespace tessarine {
namespace {

using engine::Canvas;
using engine::CircleFan;
using engine::Point;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// The width of the strands that a path's band is made of: 1 to 5, growing with the cell.
float strandWidth(float tileSize) {
    return static_cast<float>(std::clamp(static_cast<int>(tileSize / 6) / 4, 1, 5));
}

// Where along one axis of a bridge cell a segment ends: at the far edge, or midway if it runs the other way.
float farSide(int from, int to) {
    if (from == to) {
        return 0.5;
    }
    return from > to ? 0 : 1;
}

}  // namespace

void PlayLayer::draw(Canvas& canvas) {
    drawGridLines(canvas);
    for (const ZellTrack* track : *m_pTracks) {
        const Node* previous = track->m_pStartNode;
        for (const Node* cell : *track->m_pNodes) {
            drawSegment(canvas, centreOf(previous), segmentEnd(previous, cell), track->m_trackColor);
            previous = cell;
        }
    }
    drawHalo(canvas);
}

// Fully transparent for as long as the cell pictures carry the grid.
void PlayLayer::drawGridLines(Canvas& canvas) const {
    canvas.setColor({0, 0, 0, 0});
    canvas.setLineWidth(1);
    const auto corner = [this](int column, int row) {
        const Node cell(column, row);
        return getPositionFromNode(&cell);
    };
    const int columns = board().m_nGridNumber;
    const int rows = board().m_nGridRow;
    for (int column = 0; column <= columns; ++column) {
        canvas.line(corner(column, 0), corner(column, rows));
    }
    for (int row = 0; row <= rows; ++row) {
        canvas.line(corner(0, row), corner(columns, row));
    }
}

Point PlayLayer::segmentEnd(const Node* previous, const Node* cell) const {
    if (!board().isBridge(cell)) {
        return centreOf(cell);
    }
    return getRealPositionBridgeFromPosition(getPositionFromNode(cell),
                                             farSide(previous->getColumn(), cell->getColumn()),
                                             farSide(previous->getRow(), cell->getRow()));
}

void PlayLayer::drawSegment(Canvas& canvas, Point from, Point to, engine::ColorF color) const {
    // The joint can be up to a strand narrower than this line; round ends keep the corners smooth.
    canvas.setColor(color);
    canvas.setLineWidth(m_fTileSize / 3);
    canvas.line(from, to, engine::LineEnds::Round);

    canvas.setColor({color.r, color.g, color.b, 1});
    canvas.setLineWidth(1);
    canvas.line(from, to);

    const float width = strandWidth(m_fTileSize);
    const int strands = static_cast<int>(m_fTileSize / (6 * width));
    canvas.setLineWidth(width);
    for (int strand = strands; strand >= 0; --strand) {
        const float across = static_cast<float>(strand) * width - width / 2;
        const Point shift = from.x != to.x ? Point{width, across} : Point{across, width};
        for (const Point side : {shift, shift * -1}) {
            canvas.line(getNearRealPositionFromPosition(from, side.x, side.y),
                        getNearRealPositionFromPosition(to, side.x, side.y));
        }
    }
    canvas.filledCircle(to, static_cast<float>(strands) * width, kQuarterTurn, 80, CircleFan::FromCentre);
}

void PlayLayer::drawHalo(Canvas& canvas) const {
    const ZellTrack* dragged = board().m_pCurrentTrack;
    if (dragged && dragged->m_nState != TrackState::Idle) {
        const engine::ColorF color = dragged->m_trackColor;
        canvas.setColor({color.r / 3, color.g / 3, color.b / 3, 0.1F});
        canvas.filledCircle(m_lastTouchPoint, m_fTileSize, kQuarterTurn, 50, CircleFan::FromRim);
    }
}

}  // namespace tessarine
