/*
 * Opens an SDL window with an OpenGL ES 2 context and maps between it and a device of fixed size.
 * Video starts SDL first, then open() makes the window and its context, and only then does the
 * engine's view get its renderer and viewport. Drawing and pointer positions both go through
 * letterbox(), the first measured in drawable pixels and the second in window units, so they agree
 * on a dense monitor.
 */
#include "desktop/Window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/graphics/GLView.h"

namespace desktop {
namespace {

using engine::Size;

// Room for a title bar.
constexpr int kDecorationHeight = 48;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] != '\0';
}

// Serves both SDL_GetWindowSize and SDL_GL_GetDrawableSize, which share this signature but may
// answer in different units.
Size sizeFrom(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// 1:1 where the monitor has room. The offscreen driver's monitor is made up and limits nothing.
Size openingSize(Size device) {
    SDL_Rect usable{};
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" ||
        SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return device;
    }
    // A device too large for the room is shrunk in proportion: 720x1280 on a usable area 688 high
    // has 640 left, and opens at 360x640.
    const Size room{static_cast<float>(usable.w), static_cast<float>(usable.h - kDecorationHeight)};
    return device.width <= room.width && device.height <= room.height ? device : letterbox(device, room).size;
}

}  // namespace

// The tighter side sets the scale. For 640x960 in 400x480 that is min(0.625, 0.5) = 0.5, so the
// picture is 320x480 at (40, 0). The minimum of one pixel keeps a tiny surface from giving a zero
// width, by which toDevice() would divide.
engine::Rect letterbox(Size picture, Size surface) {
    const float scale = std::min(surface.width / picture.width, surface.height / picture.height);
    const Size shown{std::max(std::round(picture.width * scale), 1.0F),
                     std::max(std::round(picture.height * scale), 1.0F)};
    return {{std::floor((surface.width - shown.width) / 2), std::floor((surface.height - shown.height) / 2)},
            shown};
}

Window::Video::Video() {
    // Left to itself, SDL would fall back on a driver that shows nothing.
    if (!isSet("SDL_VIDEODRIVER")) {
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
            throw std::runtime_error("there is no display to open a window on");
        }
        // SDL tries the drivers in the order listed, so Wayland is used only if X11 fails.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Without this SDL would also report each touch as a mouse event, and one tap would arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }
}

// The members' order matters: m_video is built first and destroyed last, so SDL's video outlives
// the window and the context, even when this constructor throws.
Window::Window(DeviceSize device)
    : m_device{static_cast<float>(device.width), static_cast<float>(device.height)} {
    // Multisampling is optional: where four samples cannot be had, a second attempt asks for none.
    if (!open(4) && !open(0)) {
        throw std::runtime_error(std::string("cannot open an OpenGL ES 2 window: ") + SDL_GetError());
    }
    engine::GLView::shared().attachRenderer();
    updateViewport();
}

Window::~Window() {
    // This body runs before the members are destroyed, so the context still exists while the
    // renderer is detached.
    engine::GLView::shared().detachRenderer();
}

bool Window::open(int samples) {
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const Size opening = openingSize(m_device);
    m_window.reset(SDL_CreateWindow("Tessarine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(opening.width), static_cast<int>(opening.height),
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    return m_window && recreateContext();
}

bool Window::recreateContext() {
    // The old context is deleted before its successor is made, so the two never exist side by
    // side.
    m_context.reset();
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    return m_context != nullptr;
}

void Window::updateViewport() {
    engine::GLView::shared().setViewport(
        letterbox(m_device, sizeFrom(SDL_GL_GetDrawableSize, m_window.get())));
}

Size Window::size() const {
    return sizeFrom(SDL_GetWindowSize, m_window.get());
}

// Undoes the letterbox. With a 640x960 device in a 400x480 window, (200, 240) less the origin (40,
// 0) is (160, 240), and doubled is (320, 480). A point on the bars falls outside the device's
// bounds.
engine::Point Window::toDevice(engine::Point inWindow) const {
    const engine::Rect shown = letterbox(m_device, size());
    return (inWindow - shown.origin) * (m_device.width / shown.size.width);
}

}  // namespace desktop
