// Runs one scene at a time: its clock, its input, its drawing and the fades from one scene to the next.
// The host drives it with runFrame and the input calls.
#pragma once

#include <optional>

#include "engine/graphics/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

class Director {
public:
    static Director& instance();

    GLView* view() const { return m_view; }
    void setView(GLView* view) { m_view = view; }

    // In the first half of a fade this is still the old scene.
    Scene* runningScene() const { return m_runningScene; }

    // Starts the first scene, without a fade.
    void runWithScene(Scene* scene);

    // Fades out to the colour and in again on the new scene, beginning at the end of this frame. From now
    // until the fade is over no input is delivered. Null changes nothing.
    void replaceScene(Scene* scene, Seconds fadeDuration, Color fadeColor);
    bool isChangingScene() const { return m_fade.has_value(); }

    // While stopped, time stands still and input is dropped.
    void stopAnimation();
    void startAnimation();

    // Drops the scenes and the view at the end of this frame; the host then closes.
    void end() { m_isEnding = true; }
    bool hasEnded() const { return m_isEnding && !m_view; }

    // `now` is the host's steady clock. True when a new frame was submitted for the host to show.
    bool runFrame(Seconds now);

    // The location is in view pixels, y down.
    void handleTouch(TouchPhase phase, int id, Point locationInView);
    void handleBackKey();
    TouchDispatcher& touchDispatcher() { return m_touchDispatcher; }

    // Replaces the list's contents with the frame as it stands, its texts rendered for a surface that dense.
    void fillDrawList(DrawList& list, Point pixelsPerPoint = {1, 1}) const;

    // Saves that frame as a PNG of this name in the writable folder.
    bool saveScreenshot(const std::string& fileName) const;

private:
    struct Fade {
        Ref<Scene> incoming;  // null once it has taken the stage
        Seconds duration = 0;
        Color color;
        std::optional<Seconds> elapsed;  // none before the fade has begun
    };

    bool takesInput() const { return m_runningScene && m_isAnimating && !m_fade && !m_isEnding; }
    void advanceFade(Seconds elapsed);
    void putOnStage(const Ref<Scene>& scene);

    GLView* m_view = nullptr;
    Ref<Scene> m_runningScene;
    std::optional<Fade> m_fade;
    TouchDispatcher m_touchDispatcher;
    DrawList m_frame;
    std::optional<Seconds> m_lastFrameTime;
    bool m_isAnimating = false;
    bool m_isEnding = false;
};

// In points, which are the device's pixels. Empty before the director has a view.
Size windowSize();

}  // namespace engine
