#include "engine/graphics/GLView.h"

namespace engine {

GLView& GLView::shared() {
    static GLView view;
    return view;
}

void GLView::setViewport(const Rect& viewport) {
    m_viewport = viewport;
    invalidate();
}

void GLView::attachRenderer() {
    if (!m_renderer) {
        m_renderer = std::make_unique<Renderer>();
        invalidate();
    }
}

void GLView::detachRenderer() {
    m_renderer.reset();
    m_viewport.reset();
}

void GLView::recoverFromLostContext() {
    if (m_renderer) {
        m_renderer->recoverFromLostContext();
    }
}

bool GLView::present(DrawList& frame) {
    if (!m_isSurfaceStale && frame == m_lastFrame) {
        return false;
    }
    if (m_renderer) {
        m_renderer->draw(frame, m_frameSize, m_viewport.value_or(Rect{{}, m_frameSize}));
    }
    std::swap(frame, m_lastFrame);
    m_isSurfaceStale = false;
    return true;
}

Image GLView::capture(const DrawList& frame) {
    return m_renderer ? m_renderer->capture(frame, m_frameSize) : Image{};
}

}  // namespace engine
