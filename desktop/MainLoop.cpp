/*
 * Runs the game frame by frame: wait for the frame's time, handle the queued SDL events, let the
 * director run and show what it drew. Mouse and touch events both go through Fingers, in device
 * pixels. Window events decide whether the loop runs freely or sleeps until something happens.
 */
#include "desktop/MainLoop.h"

#include <thread>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using engine::Director;

constexpr std::chrono::microseconds kFrameTime{16667};
// The mouse goes to Fingers under this id, as one more finger.
constexpr std::int64_t kMouseFinger = -1;

}  // namespace

bool MainLoop::step() {
    if (m_isInBackground) {
        // Blocks while in the background instead of running idle frames. With a null argument SDL
        // leaves the event in the queue, so the poll below still handles it.
        SDL_WaitEvent(nullptr);
    }
    std::this_thread::sleep_until(m_nextFrame);
    const auto now = Clock::now();
    // Counted from now and not from the previous deadline, so a late frame is not followed by a
    // burst of frames to catch up.
    m_nextFrame = now + kFrameTime;

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
    // The buffers are swapped only when the director reports a frame. The end is checked
    // afterwards, so a quit event handled above stops the loop in this same step.
    if (Director::instance().runFrame(std::chrono::duration<double>(now.time_since_epoch()).count())) {
        m_window.swap();
    }
    return !Director::instance().hasEnded();
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Director::instance().end();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; only the first press counts as Back.
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
                Director::instance().handleBackKey();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                m_fingers.press(kMouseFinger, locationOf(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Without the left button down there is no such finger, and Fingers ignores the
            // motion.
            m_fingers.move(kMouseFinger, locationOf(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                m_fingers.lift(kMouseFinger, locationOf(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
            m_fingers.press(event.tfinger.fingerId, locationOf(event.tfinger));
            break;
        case SDL_FINGERMOTION:
            m_fingers.move(event.tfinger.fingerId, locationOf(event.tfinger));
            break;
        case SDL_FINGERUP:
            m_fingers.lift(event.tfinger.fingerId, locationOf(event.tfinger));
            break;
        default:
            break;
    }
}

void MainLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            setInBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            setInBackground(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            m_window.updateViewport();
            break;
        default:
            break;
    }
}

void MainLoop::setInBackground(bool inBackground) {
    // Several window events can report the same state, such as shown and then restored. Comparing
    // with the old value lets the application hear of each change once.
    if (std::exchange(m_isInBackground, inBackground) != inBackground) {
        inBackground ? engine::Application::enterBackground() : engine::Application::enterForeground();
    }
}

// The middle of the pointer's pixel, so that it never lies on the edge between two cells.
engine::Point MainLoop::locationOf(int x, int y) const {
    return m_window.toDevice({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
}

engine::Point MainLoop::locationOf(const SDL_TouchFingerEvent& finger) const {
    // SDL gives finger positions as fractions of the window, so 0.5 across a window 800 wide is
    // 400 before the conversion to device pixels.
    return m_window.toDevice({finger.x * m_window.size().width, finger.y * m_window.size().height});
}

}  // namespace desktop
