// The time trial's picker of board sizes, from 5x5 to 10x10. Every way out leads back to its menu.
#pragma once

#include "Classes/Layer/MenuScreen.h"

namespace tessarine {

class BoardSizeLayer final : public MenuScreen {
public:
    static BoardSizeLayer* create() { return engine::create<BoardSizeLayer>(); }
    static engine::Scene* scene(int boardSize);

    bool init() override;

private:
    void goBack() override;
    void addRowOfSizes(int firstSize, double height);

    int m_nBoardSize = 0;  // the size that back returns with
};

}  // namespace tessarine
