/*
 * Places the unlock pop-up's close button, at a distance that depends on the window size, and the
 * button that opens the Challenge at its saved level.
 */
#include "Classes/AlertUnlockChallenge.h"

#include "Classes/GameScene.h"

namespace tessarine {
namespace {

struct CloseOffset {
    engine::Size window;
    float dx;
};

constexpr std::array<CloseOffset, 6> kCloseOffsets = {{
    {.window = {640, 960}, .dx = 530},
    {.window = {640, 1136}, .dx = 620},
    {.window = {750, 1334}, .dx = 630},
    {.window = {1242, 2208}, .dx = 660},
    {.window = {1536, 2048}, .dx = 470},
    {.window = {768, 1024}, .dx = 470},
}};

// From the picture's centre line to its corner, in its own pixels.
constexpr float kCornerDx = 470;

// Only an exact size matches: 640 by 960 takes 530, scaled by _SET_SCALE_X. A size not listed,
// such as 800 by 1280, uses the picture's corner, scaled by _SET_SCALE_Y.
float closeButtonOffset(engine::Size window) {
    const auto* known = std::ranges::find(kCloseOffsets, window, &CloseOffset::window);
    return known != kCloseOffsets.end() ? _SET_SCALE_X(known->dx) : _SET_SCALE_Y(kCornerDx);
}

}  // namespace

void AlertUnlockChallenge::addButtons() {
    addCloseButton(size().width / 2 + closeButtonOffset(size()), 520);
    addCentredButton({"alert_gotochallenge.png"}, -150, [this] {
        GameScene::open(GameScene::kSavedLevel, this);
        hide();
    });
}

}  // namespace tessarine
