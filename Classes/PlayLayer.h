// One board on screen, and all that both kinds of game share about it: layout, status line, touches, the
// drawing of paths, hints, and the once-a-second check for a solved board. GameLayer and GameLayerFree hold
// the differences. The members are defined in PlayLayer.cpp and, by topic, in PlayLayer*.cpp.
#pragma once

#include <optional>

#include "Classes/CustomColor4F.h"
#include "Classes/Widgets.h"
#include "Classes/model/ZellManager.h"
#include "engine/graphics/Canvas.h"

namespace tessarine {

class PlayScene;

class PlayLayer : public engine::Layer {
public:
    bool init() override;

    // Lays out the manager's current board, in place of any that the layer shows already.
    virtual void initGrid();

    // Refreshes the status line, and hands a solved board to the scene.
    void updateStatus();

    // The moves as the player is told them: without those that connected the walls.
    int shownMoveCount() const;

    // A cell's position is its bottom-left corner; its real position is its centre.
    engine::Point getPositionFromNode(const Node* cell) const;
    engine::Point getRealPositionFromPosition(engine::Point corner) const;
    engine::Point getRealPositionBridgeFromPosition(engine::Point corner, float cellsRight,
                                                    float cellsUp) const;
    static engine::Point getNearRealPositionFromPosition(engine::Point point, float dx, float dy);
    engine::Ref<Node> getNodeFromPosition(engine::Point corner) const;
    engine::Point centreOf(const Node* cell) const {
        return getRealPositionFromPosition(getPositionFromNode(cell));
    }

    // The hint balance, one for both kinds of game. Every change is saved at once. Where the hint file
    // cannot be read, the balance starts at 0 and nothing is saved.
    int getHints() const;
    bool updateHints(int count);
    void addHints(int count);
    bool save() const;

    engine::TouchRegistration touchRegistration() const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    void onBackKey() override;

    engine::Ref<ZellManager> m_pZellManager;  // set by the scene before initGrid

protected:
    struct CellSize {
        float edge;
        float spriteScale;
    };

    // The registered scene of this layer's kind, or null.
    virtual PlayScene* liveScene() const = 0;
    virtual CellSize cellSize() const = 0;
    virtual std::string movesText() const;
    virtual void onSolved() = 0;

    // A finger's way onto the board. beginDrag returns whether the cell was handed over.
    virtual bool beginDrag(Node* cell) = 0;
    virtual void moveDrag(Node* cell) { board().touchMoved(cell); }
    virtual void endDrag() { board().touchEnded(nullptr); }

    virtual bool acceptsHintTap() const { return true; }
    virtual void onHintDrawn() {}

    ZellGrid& board() const { return *m_pZellManager->m_pGrid; }
    engine::Rect boardBox() const;

    // Adds a child that the next layout removes.
    void addToBoard(engine::SceneNode* node, int z);

    // Plays the finishing tune, stops the status check and gives the scene the move count.
    void finishBoard(PlayScene& scene);

    float m_fTileSize = 0;
    engine::Ref<engine::Dictionary> m_pGameLayerData;  // this layer's copy of the hint file, or null
    engine::Ref<TrackList> m_pTracks;                  // the board's own list
    engine::Label* m_pMovesLabel = nullptr;
    int m_nHints = 0;

private:
    void loadHints();
    void initScore();
    void initColors();
    void startStatusCheck();

    CellSize fittedCellSize() const;
    engine::Sprite* addBoardPicture(const std::string& fileName, const Node* cell, float spriteScale, int z);
    void layOutBridges(float spriteScale);
    void layOutTrack(ZellTrack& track, float spriteScale);
    void layOutCells(float spriteScale);

    // The cell sprites under the touch, in list order: two where it lies on a shared edge.
    std::vector<engine::Sprite*> hitTest(const engine::Touch& touch);

    void draw(engine::Canvas& canvas) override;
    void drawGridLines(engine::Canvas& canvas) const;
    void drawSegment(engine::Canvas& canvas, engine::Point from, engine::Point to,
                     engine::ColorF color) const;
    void drawHalo(engine::Canvas& canvas) const;
    engine::Point segmentEnd(const Node* previous, const Node* cell) const;

    void useHint();
    const ZellTrack* chooseHintTrack() const;
    void showHintCount();

    float m_fOriginX = 0;  // the board's bottom-left corner
    float m_fOriginY = 0;
    engine::Ref<engine::Array<CustomColor4F>> m_pTrackColors;
    engine::Ref<engine::Array<engine::Sprite>> m_pCellSprites;  // column by column
    engine::Sprite* m_pLastCellSprite = nullptr;
    int m_nBridgeCount = 0;
    int m_nWallCount = 0;
    engine::Point m_lastTouchPoint;
    std::optional<int> m_dragFinger;
    engine::Label* m_pFillLabel = nullptr;
    engine::Label* m_pHintCountLabel = nullptr;
    engine::MenuItem* m_pHintItem = nullptr;
    engine::Menu* m_pHintMenu = nullptr;
};

}  // namespace tessarine
