/*
 * Passes frames to the renderer when something has changed. present compares the new list with the
 * one kept from last time, swaps them and lets redraw submit; a new viewport or renderer marks the
 * surface stale, which overrides the comparison.
 */
#include "engine/graphics/GLView.h"

#include "engine/core/NeverDestroyed.h"

namespace engine {

GLView& GLView::shared() {
    static auto& view = neverDestroyed<GLView>();
    return view;
}

void GLView::setViewport(const Rect& viewport) {
    m_viewport = viewport;
    invalidate();
}

Point GLView::pixelsPerPoint() const {
    return {viewport().size.width / m_frameSize.width, viewport().size.height / m_frameSize.height};
}

void GLView::attachRenderer() {
    if (!m_renderer) {
        m_renderer = std::make_unique<Renderer>();
        invalidate();
    }
}

void GLView::detachRenderer() {
    m_renderer.reset();
    // The frame falls back to lying 1:1 at the corner.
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
    // Saves a copy, but leaves the previous frame in the caller's list, which needs clearing
    // before it is filled again.
    std::swap(frame, m_lastFrame);
    redraw();
    return true;
}

void GLView::redraw() {
    if (m_renderer) {
        m_renderer->draw(m_lastFrame, m_frameSize, viewport());
    }
    m_isSurfaceStale = false;
}

Image GLView::capture(const DrawList& frame) {
    return m_renderer ? m_renderer->capture(frame, m_frameSize) : Image{};
}

}  // namespace engine
