// Things that happen to a node over time. An action is a list of steps that run one after another:
//
//     node->runAction({scaleTo(0.2, {0, 1}), delay(0.5), call([this] { load(); })});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class SceneNode;

using Seconds = double;

struct Step {
    // Moves the step on to a fraction of its duration, from 0 to 1.
    using Progress = std::function<void(float fraction)>;

    Seconds duration = 0;

    // Runs when the step begins, so that it starts from the node as it is then.
    std::function<Progress(SceneNode&)> begin;
};

using Action = std::vector<Step>;

Step delay(Seconds duration);
Step call(std::function<void()> function);
Step fadeTo(Seconds duration, int opacity);
Step scaleTo(Seconds duration, Point scale);
Step moveTo(Seconds duration, Point position);

// Concurrent relative moves add up.
Step moveBy(Seconds duration, Point distance);

// An action under way on one node. With a name it is a timer, which repeats until it is stopped.
class RunningAction {
public:
    explicit RunningAction(Action steps, std::string timerName = {})
        : m_steps(std::move(steps)), m_timerName(std::move(timerName)) {}

    const std::string& timerName() const { return m_timerName; }
    bool isOver() const { return m_isOver; }
    void stop() { m_isOver = true; }

    // Time left over by one step goes to the next.
    void advance(SceneNode& node, Seconds elapsed);

private:
    Action m_steps;
    std::string m_timerName;
    std::size_t m_index = 0;
    Seconds m_timeInStep = 0;
    Step::Progress m_progress;
    bool m_isOver = false;
};

}  // namespace engine
