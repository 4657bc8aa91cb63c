// Offers each new touch to the layers of the running scene and remembers who claimed it. The layers are
// read from the tree for every new touch, so handlers may change the tree freely.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    void dispatch(SceneNode& scene, TouchPhase phase, const Touch& touch);

    void cancelTouchesOf(const Layer& layer);
    void cancelAll();

private:
    struct Claim {
        Ref<Layer> layer;
        Touch touch;
    };

    void begin(SceneNode& scene, const Touch& touch);
    void move(const Touch& touch);
    void cancelIf(const std::function<bool(const Claim&)>& matches);
    std::optional<Claim> takeClaim(const std::function<bool(const Claim&)>& matches);

    std::vector<Claim> m_claims;
};

}  // namespace engine
