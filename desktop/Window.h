// The window that stands in for the device's screen, with its GL context. The device's picture keeps its
// size in points whatever becomes of the window: it is scaled to fit, and letterboxed.
#pragma once

#include <SDL.h>

#include "desktop/Options.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

namespace desktop {

// The largest rectangle of the picture's proportions, in whole pixels, centred in the surface.
engine::Rect letterbox(engine::Size picture, engine::Size surface);

class Window {
public:
    // Gives the engine's view its renderer. Throws std::runtime_error without a display or OpenGL ES 2.
    explicit Window(DeviceSize device);
    ~Window();

    // After a change of the window's size.
    void updateViewport();

    // In the window's own units, which on a dense monitor are not pixels.
    engine::Size size() const;

    // From those units to the device's pixels, y down in both.
    engine::Point toDevice(engine::Point inWindow) const;

    void swap() { SDL_GL_SwapWindow(m_window.get()); }

    // Replaces the context with a fresh one, as a device does behind the game's back.
    bool recreateContext();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    bool open(int samples);

    Video m_video;
    engine::Size m_device;
    engine::Handle<SDL_Window, SDL_DestroyWindow> m_window;
    engine::Handle<void, SDL_GL_DeleteContext> m_context;
};

}  // namespace desktop
