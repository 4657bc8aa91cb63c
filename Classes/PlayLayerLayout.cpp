// The play layer's board: its pictures, and the geometry between cells and window points.
#include "Classes/BoardFit.h"
#include "Classes/PlayLayer.h"
#include "Classes/TopBar.h"
#include "engine/core/Log.h"

namespace tessarine {
namespace {

// Shared by all pictures of the current board, so that initGrid can find and remove them without a
// list.
constexpr int kBoardTag = 1;

// The paths are the layer's own drawing, which comes between these two.
constexpr int kCellZ = -15;
constexpr int kPieceZ = 1;

// A half of a wall is named after the side on which it joins the other half.
const char* wallPicture(const Node* dot, const Node* otherDot) {
    // Rows grow upwards. For a dot in row 3 and its partner in row 2, the dot gets
    // "wall-bottom.png"; the second call, with the two swapped, gives the partner "wall-top.png".
    if (dot->getRow() != otherDot->getRow()) {
        return dot->getRow() > otherDot->getRow() ? "wall-bottom.png" : "wall-top.png";
    }
    return dot->getColumn() > otherDot->getColumn() ? "wall-left.png" : "wall-right.png";
}

}  // namespace

// The order matters: the old pictures and counts go first, then the cell size and origin are set,
// since every picture is placed by them. The status comes last because it needs the new wall and
// bridge counts.
void PlayLayer::initGrid() {
    engine::log("Xperia Resolution : %fx%f", size().width, size().height);
    // childByTag gives one child at a time, so this repeats until no picture of the old board is
    // left.
    while (SceneNode* old = childByTag(kBoardTag)) {
        removeChild(old);
    }
    // It pointed to a sprite of the old board, and the touch code compares new sprites with it.
    m_pLastCellSprite = nullptr;
    m_nWallCount = 0;
    m_nBridgeCount = 0;
    m_pCellSprites = engine::makeRef<engine::Array<engine::Sprite>>();
    setTouchEnabled(true);
    m_pTracks = board().m_pTracks;

    const auto [edge, spriteScale] = fittedCellSize();
    m_fTileSize = edge;
    // Centres the board: in a window 640 wide, 5 columns of 100 start at 320 - 250 = 70.
    m_fOriginX = size().width / 2 - edge * static_cast<float>(board().m_nGridNumber) / 2;
    m_fOriginY = size().height / 2 - edge * static_cast<float>(board().m_nGridRow) / 2;

    layOutBridges(spriteScale);
    for (ZellTrack* track : *m_pTracks) {
        layOutTrack(*track, spriteScale);
    }
    layOutCells(spriteScale);

    startStatusCheck();
    updateStatus();
}

// Starts from the size that the kind of game wants and lets fitCellEdge adapt it to the window and
// the top bar.
PlayLayer::CellSize PlayLayer::fittedCellSize() const {
    std::vector<Obstacle> obstacles;
    obstacles.reserve(kTopBar.size());
    for (const TopBarItem& item : kTopBar) {
        obstacles.push_back({item.bounds(), item.isButton()});
    }
    const CellSize wanted = cellSize();
    const float edge = fitCellEdge(wanted.edge, board().m_nGridNumber, board().m_nGridRow, size(), obstacles,
                                   _SET_SCALE_X(10));
    // The picture scale follows the edge. A wanted edge of 100 at scale 0.5, fitted to 80, gives
    // 0.4, so the pictures still match their cells.
    return {edge, wanted.spriteScale * (edge / wanted.edge)};
}

engine::Rect PlayLayer::boardBox() const {
    return {{m_fOriginX, m_fOriginY},
            {static_cast<float>(board().m_nGridNumber) * m_fTileSize,
             static_cast<float>(board().m_nGridRow) * m_fTileSize}};
}

void PlayLayer::addToBoard(engine::SceneNode* node, int z) {
    addChild(node, z, kBoardTag);
}

engine::Sprite* PlayLayer::addBoardPicture(const std::string& fileName, const Node* cell, float spriteScale,
                                           int z) {
    auto* sprite = engine::Sprite::create(fileName);
    // Makes the sprite's position its bottom-left corner, which is what getPositionFromNode gives
    // and what the touch code passes back to getNodeFromPosition.
    sprite->setAnchor({0, 0});
    sprite->setScale(spriteScale);
    sprite->setPosition(getPositionFromNode(cell));
    addToBoard(sprite, z);
    return sprite;
}

void PlayLayer::layOutBridges(float spriteScale) {
    int slot = 0;
    for (const Node* bridge : board().bridges()) {
        ++slot;
        if (bridge) {
            addBoardPicture("bridge.png", bridge, spriteScale, kPieceZ);
            // This is the slot number of the last bridge found. It equals the number of bridges as
            // long as empty slots come last: two bridges and then a null give 2.
            m_nBridgeCount = slot;
        }
    }
}

void PlayLayer::layOutTrack(ZellTrack& track, float spriteScale) {
    // The index wraps around the palette: with 16 colours, track 17 gets colour 1 and the picture
    // "1.png", so path and dots agree.
    const int colorIndex = track.m_nRestoreIndex % m_pTrackColors->size();
    track.m_trackColor = m_pTrackColors->at(colorIndex)->value;

    Node* start = track.m_pStartNode;
    Node* end = track.m_pEndNode;
    const std::string dotPicture = engine::format("%i.png", colorIndex);
    addBoardPicture(track.isWall() ? wallPicture(start, end) : dotPicture, start, spriteScale, kPieceZ);
    addBoardPicture(track.isWall() ? wallPicture(end, start) : dotPicture, end, spriteScale, kPieceZ);

    // A wall is a track that the board connects itself, by a complete drag from one half to the
    // other. Each one is counted, so that the fill and the shown moves can leave it out.
    if (track.isWall()) {
        ++m_nWallCount;
        board().touchBegan(start);
        board().touchMoved(start);
        board().touchMoved(end);
        board().touchEnded(end);
    }
}

// The cell sprites are also the touch targets: hitTest searches this list, so each cell needs its
// own sprite even under a dot or a bridge.
void PlayLayer::layOutCells(float spriteScale) {
    for (int column = 0; column < board().m_nGridNumber; ++column) {
        for (int row = 0; row < board().m_nGridRow; ++row) {
            const Node cell(column, row);
            m_pCellSprites->add(addBoardPicture("square_cell.png", &cell, spriteScale, kCellZ));
        }
    }
}

engine::Point PlayLayer::getPositionFromNode(const Node* cell) const {
    return {m_fOriginX + static_cast<float>(cell->getColumn()) * m_fTileSize,
            m_fOriginY + static_cast<float>(cell->getRow()) * m_fTileSize};
}

engine::Point PlayLayer::getRealPositionFromPosition(engine::Point corner) const {
    return getRealPositionBridgeFromPosition(corner, 0.5, 0.5);
}

engine::Point PlayLayer::getRealPositionBridgeFromPosition(engine::Point corner, float cellsRight,
                                                           float cellsUp) const {
    return getNearRealPositionFromPosition(corner, m_fTileSize * cellsRight, m_fTileSize * cellsUp);
}

engine::Point PlayLayer::getNearRealPositionFromPosition(engine::Point point, float dx, float dy) {
    return {point.x + dx, point.y + dy};
}

engine::Ref<Node> PlayLayer::getNodeFromPosition(engine::Point corner) const {
    // Rounds because the division may come out just under a whole number, and cutting 2.9999 would
    // give cell 2 instead of 3. It therefore expects a cell's corner: with an edge of 100, a point
    // 160 along gives 2, though it lies in cell 1. The result is not checked against the board's
    // limits.
    const auto cellsIn = [this](float length) { return static_cast<int>(std::lround(length / m_fTileSize)); };
    return engine::makeRef<Node>(cellsIn(corner.x - m_fOriginX), cellsIn(corner.y - m_fOriginY));
}

}  // namespace tessarine
