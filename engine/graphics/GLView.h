// The device's screen: its size in pixels, which is the game's window size, and the way onto the host's
// GL surface. Without a renderer everything runs as usual and nothing is shown.
#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/Renderer.h"

namespace engine {

class GLView {
public:
    static GLView& shared();

    Size frameSize() const { return m_frameSize; }
    void setFrameSize(Size size) { m_frameSize = size; }

    // Where the frame goes on the surface, in pixels with y up. By default it lies 1:1 at the corner.
    void setViewport(const Rect& viewport);

    // How many of the surface's pixels one window point covers, along each axis.
    Point pixelsPerPoint() const;

    // Both need the host's context current.
    void attachRenderer();
    void detachRenderer();
    void recoverFromLostContext();

    // Submits the frame unless it equals the last one, and says which. Takes the list's contents.
    bool present(DrawList& frame);

    // Submits the last frame again.
    void redraw();

    // Makes the next frame count as new, for when the surface has lost what it showed.
    void invalidate() { m_isSurfaceStale = true; }

    // Empty without a renderer.
    Image capture(const DrawList& frame);

private:
    Rect viewport() const { return m_viewport.value_or(Rect{{}, m_frameSize}); }

    Size m_frameSize;
    std::optional<Rect> m_viewport;
    std::unique_ptr<Renderer> m_renderer;
    DrawList m_lastFrame;
    bool m_isSurfaceStale = true;
};

}  // namespace engine
