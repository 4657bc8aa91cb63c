// The Challenge's play layer: cells of a fixed size, walls that cannot be moved, and the star bonus.
#pragma once

#include "Classes/PlayLayer.h"

namespace tessarine {

class GameLayer final : public PlayLayer {
public:
    static GameLayer* create() { return engine::create<GameLayer>(); }

    bool init() override;

    // The stars collected towards the next free hint.
    int getStarBonus() const;
    bool addStarBonus(int stars);

    bool isWallNode(const Node* cell) const;

private:
    PlayScene* liveScene() const override;
    CellSize cellSize() const override;
    void onSolved() override;
    bool beginDrag(Node* cell) override;
    bool acceptsHintTap() const override;

    bool m_bWindow640x1136 = false;
    bool m_bWindow640x960 = false;
};

}  // namespace tessarine
