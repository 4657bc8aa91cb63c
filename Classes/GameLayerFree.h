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
    void showTutotrial();
    void bindTextTutorial();

    // The step at which the first track that is not yet correct is the one to draw.
    int lastOpenStep() const;

    int m_nTutorialStep = 0;  // demonstrations finished; the track before it is the one to draw
    bool m_bTutorial = false;
    engine::Label* m_pTutorialLabel = nullptr;
};

}  // namespace tessarine
