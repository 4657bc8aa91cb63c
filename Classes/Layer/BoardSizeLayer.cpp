/*
 * Offers the board sizes in two rows of three buttons, each of which fades back to the time-trial
 * menu with its size. Going back returns the size that scene was given, so the earlier choice
 * stands.
 */
#include "Classes/Layer/BoardSizeLayer.h"

#include "Classes/Layer/TimeTrialMenuLayer.h"

namespace tessarine {
namespace {

constexpr int kSizesPerRow = 3;

void returnToMenu(int boardSize) {
    fadeTo([boardSize] { return TimeTrialMenuLayer::scene(boardSize); });
}

}  // namespace

engine::Scene* BoardSizeLayer::scene(int boardSize) {
    BoardSizeLayer* layer = create();
    if (layer) {
        layer->m_nBoardSize = boardSize;
    }
    return sceneAround(layer);
}

bool BoardSizeLayer::init() {
    if (!MenuScreen::init()) {
        return false;
    }
    addStretchedHeader("boardsize_title.png");
    addRowOfSizes(TimeTrialMenuLayer::kSmallestBoard, 0.55);
    // The second row starts where the first ends: from 5 the rows hold 5 to 7 and 8 to 10.
    addRowOfSizes(TimeTrialMenuLayer::kSmallestBoard + kSizesPerRow, 0.35);
    return true;
}

void BoardSizeLayer::addRowOfSizes(int firstSize, double height) {
    auto* menu = makeMenu({}, atHeight(height));
    for (int n = firstSize; n < firstSize + kSizesPerRow; ++n) {
        // The size is captured by value, because the loop moves on before any tap.
        auto* button = makeButton({engine::format("%dx%d_button.png", n, n)}, _SET_SCALE_TO_NODE,
                                  [n] { returnToMenu(n); });
        menu->addChild(button, 0, n);
    }
    menu->alignInRow(_SET_SCALE_Y(20));
    addChild(menu);
}

void BoardSizeLayer::goBack() {
    returnToMenu(m_nBoardSize);
}

}  // namespace tessarine
