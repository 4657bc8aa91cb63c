// Turns the window's events into the device's, and runs the frames, at most sixty a second.
#pragma once

#include <chrono>

#include "desktop/Fingers.h"
#include "desktop/Window.h"

namespace desktop {

class MainLoop {
public:
    explicit MainLoop(Window& window) : m_window(window) {}

    // Sleeps until the next frame is due and runs it. False once the game has ended.
    bool step();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    engine::Point locationOf(int x, int y) const;
    engine::Point locationOf(const SDL_TouchFingerEvent& finger) const;

    Window& m_window;
    Fingers m_fingers;
    std::chrono::steady_clock::time_point m_nextFrame;
    bool m_isInBackground = false;
};

}  // namespace desktop
