/*
 * Builds the steps of an action and runs them. Each step's begin function reads the node's
 * starting state and returns a progress function, which is called with growing fractions and
 * finally with 1.
 */
#include "engine/scene/Action.h"

#include "engine/scene/SceneNode.h"

namespace engine {
namespace {

// Absorbs the rounding of many small frame times, so that sixty sixtieths make a second.
constexpr Seconds kRoundingSlack = 1e-6;

Point between(Point from, Point to, float fraction) {
    return from * (1 - fraction) + to * fraction;
}

}  // namespace

Step delay(Seconds duration) {
    return {duration, [](SceneNode&) { return [](float) {}; }};
}

Step call(std::function<void()> function) {
    // With no duration the step finishes as soon as it is reached, so the function runs once.
    return {0, [function = std::move(function)](SceneNode&) { return [function](float) { function(); }; }};
}

Step fadeTo(Seconds duration, int opacity) {
    return {duration, [opacity](SceneNode& node) {
                return [&node, from = node.opacity(), opacity](float fraction) {
                    // The change is cut towards zero: from 255 to 0 at one half gives 255 - 127 =
                    // 128.
                    node.setOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * fraction));
                };
            }};
}

Step scaleTo(Seconds duration, Point scale) {
    return {duration, [scale](SceneNode& node) {
                return [&node, from = node.scale(), scale](float fraction) {
                    node.setScale(between(from, scale, fraction));
                };
            }};
}

Step moveTo(Seconds duration, Point position) {
    return {duration, [position](SceneNode& node) {
                return [&node, from = node.position(), position](float fraction) {
                    node.setPosition(between(from, position, fraction));
                };
            }};
}

Step moveBy(Seconds duration, Point distance) {
    return {duration, [distance](SceneNode& node) {
                return [&node, distance, done = 0.0F](float fraction) mutable {
                    // Adds only the share since the last call. For a distance of 100, fractions
                    // 0.25, 0.75 and 1 add 25, 50 and 25.
                    node.setPosition(node.position() + distance * (fraction - done));
                    done = fraction;
                };
            }};
}

void RunningAction::advance(SceneNode& node, Seconds elapsed) {
    m_timeInStep += elapsed;
    // A timer's steps must take some time in all, since only an unfinished step, a stop or leaving
    // the stage ends this loop.
    while (!m_isOver && node.isOnStage()) {
        const Step& step = m_steps[m_index];
        if (!m_progress) {
            m_progress = step.begin(node);
        }
        if (m_timeInStep + kRoundingSlack < step.duration) {
            m_progress(static_cast<float>(m_timeInStep / step.duration));
            return;
        }
        // Emptying the member makes the next step begin afresh.
        const Step::Progress finishStep = std::exchange(m_progress, nullptr);
        // A step of 0.2 reached with 0.25 on the clock leaves 0.05 for the next.
        m_timeInStep -= step.duration;
        if (++m_index == m_steps.size()) {
            m_index = 0;
            m_isOver = m_timerName.empty();  // a timer goes round again
        }
        // Last, since a callback may stop this very action, and the lines above would undo that.
        finishStep(1);
    }
}

}  // namespace engine
