/*
 * Drives the running scene frame by frame. A frame advances the scene, then the fade, then draws
 * both into a list that is reused and presents it. Ending is dealt with after that, so the scene
 * is not taken away while it is still being advanced.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NeverDestroyed.h"
#include "engine/files/Files.h"
#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

// After a stall the game goes on from where it was instead of catching up.
constexpr Seconds kLongestFrame = 0.25;

}  // namespace

Director& Director::instance() {
    static auto& director = neverDestroyed<Director>();
    return director;
}

Size windowSize() {
    const GLView* view = Director::instance().view();
    return view ? view->frameSize() : Size{};
}

void Director::runWithScene(Scene* scene) {
    m_isEnding = false;
    putOnStage(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene, Seconds fadeDuration, Color fadeColor) {
    if (check(scene != nullptr, "there is no scene to change to")) {
        // A call during a fade replaces it, and the scene that was waiting is dropped. The fade
        // has no elapsed time until the frame reaches advanceFade.
        m_fade = Fade{.incoming = scene, .duration = fadeDuration, .color = fadeColor, .elapsed = {}};
    }
}

void Director::putOnStage(const Ref<Scene>& scene) {
    // The old scene leaves the stage before the new one enters, so the two are never on it
    // together.
    if (m_runningScene) {
        m_runningScene->setOnStage(false);
    }
    m_runningScene = scene;
    if (m_runningScene) {
        m_runningScene->setOnStage(true);
    }
}

void Director::stopAnimation() {
    m_isAnimating = false;
    // Input is dropped from here on, so touches under way would not see their end.
    m_touchDispatcher.cancelAll();
}

void Director::startAnimation() {
    m_isAnimating = true;
    // Without a last time the next frame counts as zero seconds, which leaves out the pause.
    m_lastFrameTime.reset();
    if (m_view) {
        m_view->invalidate();
    }
}

bool Director::runFrame(Seconds now) {
    bool submitted = false;
    if (m_isAnimating && m_runningScene && m_view && !m_isEnding) {
        // A stall of two seconds counts as 0.25, and a clock that went backwards as 0.
        const Seconds elapsed = std::clamp(now - m_lastFrameTime.value_or(now), 0.0, kLongestFrame);
        m_lastFrameTime = now;
        m_runningScene->advanceTree(elapsed);
        advanceFade(elapsed);
        fillDrawList(m_frame, m_view->pixelsPerPoint());
        submitted = m_view->present(m_frame);
    }
    if (m_isEnding) {
        m_fade.reset();
        putOnStage(nullptr);
        m_view = nullptr;
    }
    autoreleasePool::drain();
    return submitted;
}

void Director::advanceFade(Seconds elapsed) {
    if (!m_fade) {
        return;
    }
    if (!m_fade->elapsed) {
        // The first frame only starts the clock, so time from before the fade is not counted.
        m_fade->elapsed = 0;
        m_touchDispatcher.cancelAll();
        return;
    }
    *m_fade->elapsed += elapsed;
    // The scenes change at the midpoint, when the colour covers everything. With a duration of
    // zero, the change and the end fall in the same call.
    if (m_fade->incoming && *m_fade->elapsed >= m_fade->duration / 2) {
        putOnStage(std::exchange(m_fade->incoming, nullptr));
    }
    if (*m_fade->elapsed >= m_fade->duration) {
        m_fade.reset();
    }
}

void Director::fillDrawList(DrawList& list, Point pixelsPerPoint) const {
    list.clear();
    Canvas canvas(list, windowSize(), pixelsPerPoint);
    if (m_runningScene) {
        m_runningScene->drawTree(canvas);
    }
    if (m_fade && m_fade->elapsed > 0.0) {
        // Rises to 1 at the midpoint and falls again. In a fade of one second, 0.25 and 0.75 both
        // give 0.5, an opacity of 127.
        const double cover = 1 - std::abs(2 * *m_fade->elapsed / m_fade->duration - 1);
        canvas.setColor(toColorF(m_fade->color, static_cast<int>(cover * 255)));
        canvas.picture(Texture::white(), {{}, windowSize()});
    }
}

void Director::handleTouch(TouchPhase phase, int id, Point locationInView) {
    if (takesInput()) {
        // Flips y to point up: in a window 600 high, 100 from the top becomes 500.
        const Point location{locationInView.x, windowSize().height - locationInView.y};
        m_touchDispatcher.dispatch(*m_runningScene, phase, {id, location});
    }
}

void Director::handleBackKey() {
    if (!takesInput()) {
        return;
    }
    for (Layer* layer : layersWith(&Layer::isBackKeyEnabled, *m_runningScene)) {
        // An earlier layer's handler may have begun a fade or removed this layer, so both are
        // checked again each time.
        if (takesInput() && layer->isOnStage()) {
            layer->onBackKey();
        }
    }
}

bool Director::saveScreenshot(const std::string& fileName) const {
    DrawList frame;
    fillDrawList(frame);
    const Image image = m_view ? m_view->capture(frame) : Image{};
    // An empty image stands for a missing view as well as a failed capture.
    if (image.empty() || !image.savePng(files::writablePath() + fileName)) {
        log("Could not save %s", fileName.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
