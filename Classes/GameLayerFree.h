// The play layer of the six packs and of the time trial: cells sized to the window, and the tutorial in
// which a hand demonstrates the tracks of the first levels one by one.
#pragma once

#include "Classes/PlayLayer.h"

namespace tessarine {

class GameLayerFree final : public PlayLayer {
public:
    static GameLayerFree* create() { return engine::create<GameLayerFree>(); }

    bool init() override;
    void initGrid() override;

private:
    PlayScene* liveScene() const override;
    CellSize cellSize() const override;
    std::string movesText() const override;
    void onSolved() override;
    bool beginDrag(Node* cell) override;
    void moveDrag(Node* cell) override;
    void endDrag() override;
    void onHintDrawn() override;

    void startTutorial();

    // Demonstrates the first open track. A hand that is showing it goes on; any other is removed.
    void showTutotrial();
    void removeHand();
    void bindTextTutorial();

    // The position of the first track that is not yet correct, or the number of tracks.
    int firstOpenTrack() const;

    // The step at which that track is the one to draw.
    int lastOpenStep() const { return std::min(firstOpenTrack() + 1, m_pTracks->size()); }

    // The track that the hand shows, and one more once it has finished. The track before is the one to draw.
    int m_nTutorialStep = 0;
    bool m_bTutorial = false;
    engine::Label* m_pTutorialLabel = nullptr;
    engine::Sprite* m_pHand = nullptr;  // null between demonstrations
};

}  // namespace tessarine
