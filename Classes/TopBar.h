// The plate and the buttons along the top of both game scenes. The scene and the play layer each add some
// of them, and the board must keep clear of them all.
#pragma once

#include <array>

#include "Classes/Widgets.h"

namespace tessarine {

struct TopBarItem {
    const char* picture;
    const char* pressedPicture;
    float shareOfWidth;  // what dx is measured from: 0 the left edge, 1 the right
    float dx;
    float belowTop;  // like dx, scaled with the window's width

    bool isButton() const { return pressedPicture != nullptr; }

    engine::Point position() const {
        const engine::Size window = engine::windowSize();
        return {window.width * shareOfWidth + _SET_SCALE_X(dx), window.height - _SET_SCALE_X(belowTop)};
    }

    engine::Sprite* makePicture() const {
        return tessarine::makePicture(picture, _SET_SCALE_TO_NODE_X, position());
    }

    engine::Rect bounds() const { return makePicture()->boundingBox(); }

    engine::MenuItem* makeButton(engine::MenuItem::Callback onTap, Fit fit = _SET_SCALE_TO_NODE_X) const {
        return tessarine::makeButton({picture, pressedPicture}, fit, std::move(onTap));
    }
};

inline constexpr TopBarItem kBackButton{.picture = "blue_dot_back.png",
                                        .pressedPicture = "blue_dot_back_pressed.png",
                                        .shareOfWidth = 0,
                                        .dx = 100,
                                        .belowTop = 150};
inline constexpr TopBarItem kLevelPlate{
    .picture = "dot_bglevel.png", .pressedPicture = nullptr, .shareOfWidth = 0.5, .dx = 0, .belowTop = 150};
inline constexpr TopBarItem kRestartButton{.picture = "dot_restart.png",
                                           .pressedPicture = "dot_restart_pressed.png",
                                           .shareOfWidth = 0.5,
                                           .dx = 0,
                                           .belowTop = 200};
inline constexpr TopBarItem kHintButton{.picture = "dot_hint.png",
                                        .pressedPicture = "dot_hint.png",
                                        .shareOfWidth = 1,
                                        .dx = -100,
                                        .belowTop = 150};

inline constexpr std::array kTopBar = {kBackButton, kLevelPlate, kRestartButton, kHintButton};

}  // namespace tessarine
