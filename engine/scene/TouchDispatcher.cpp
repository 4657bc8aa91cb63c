#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// Targeted before multi-touch, then by priority, then the one drawn on top first.
std::vector<Ref<Layer>> layersInAskingOrder(SceneNode& scene) {
    auto layers = layersWith(&Layer::isTouchEnabled, scene);
    std::ranges::reverse(layers);
    std::ranges::stable_sort(layers, {}, [](const Layer* layer) {
        const TouchRegistration registration = layer->touchRegistration();
        return std::pair(!registration.isTargeted, registration.priority);
    });
    return layers;
}

bool takesTouches(const Layer& layer) {
    return layer.isOnStage() && layer.isTouchEnabled();
}

}  // namespace

void TouchDispatcher::dispatch(SceneNode& scene, TouchPhase phase, const Touch& touch) {
    const auto isOfThisFinger = [&](const Claim& claim) { return claim.touch.id == touch.id; };
    switch (phase) {
        case TouchPhase::Began:
            // A finger that begins again was lifted without our hearing of it.
            cancelIf(isOfThisFinger);
            begin(scene, touch);
            break;
        case TouchPhase::Moved:
            move(touch);
            break;
        case TouchPhase::Ended:
            while (const auto claim = takeClaim(isOfThisFinger)) {
                claim->layer->onTouchEnded(touch);
            }
            break;
        case TouchPhase::Cancelled:
            cancelIf(isOfThisFinger);
            break;
    }
}

void TouchDispatcher::begin(SceneNode& scene, const Touch& touch) {
    for (Layer* layer : layersInAskingOrder(scene)) {
        if (!takesTouches(*layer) || !layer->onTouchBegan(touch)) {
            continue;
        }
        m_claims.push_back({layer, touch});
        if (!takesTouches(*layer)) {
            cancelTouchesOf(*layer);
        }
        if (layer->touchRegistration().swallows) {
            return;
        }
    }
}

void TouchDispatcher::move(const Touch& touch) {
    // A handler may end any claim, so the walk is over a copy, and each layer's claim is looked up afresh.
    for (const Claim& copy : std::vector(m_claims)) {
        if (copy.touch.id != touch.id) {
            continue;
        }
        const auto claim = std::ranges::find_if(m_claims, [&](const Claim& held) {
            return held.touch.id == touch.id && held.layer.get() == copy.layer.get();
        });
        if (claim != m_claims.end()) {
            claim->touch = touch;  // a cancel reports where the finger last was
            copy.layer->onTouchMoved(touch);
        }
    }
}

void TouchDispatcher::cancelTouchesOf(const Layer& layer) {
    cancelIf([&](const Claim& claim) { return claim.layer.get() == &layer; });
}

void TouchDispatcher::cancelAll() {
    cancelIf([](const Claim&) { return true; });
}

void TouchDispatcher::cancelIf(const std::function<bool(const Claim&)>& matches) {
    while (const auto claim = takeClaim(matches)) {
        claim->layer->onTouchCancelled(claim->touch);
    }
}

// One at a time and before its handler runs, since that may end other claims.
std::optional<TouchDispatcher::Claim> TouchDispatcher::takeClaim(
    const std::function<bool(const Claim&)>& matches) {
    const auto found = std::ranges::find_if(m_claims, matches);
    if (found == m_claims.end()) {
        return std::nullopt;
    }
    Claim claim = *found;
    m_claims.erase(found);
    return claim;
}

}  // namespace engine
