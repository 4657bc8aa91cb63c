/*
 * Sizes a layer to the window, places it in its parent, and cancels its claimed touches as soon as
 * it is switched off or leaves the stage.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

bool Layer::init() {
    setSize(windowSize());
    return SceneNode::init();
}

void Layer::setTouchEnabled(bool enabled) {
    m_isTouchEnabled = enabled;
    if (!enabled) {
        Director::instance().touchDispatcher().cancelTouchesOf(*this);
    }
}

Transform Layer::toParent() const {
    const Point centre = size().centre();
    // The shift keeps the centre still under scaling: with width 400 and scale 0.5, x moves by 200
    // * 0.5 = 100, and the middle lands at 100 + 200 * 0.5 = 200.
    return {scale(), position() + Point{centre.x * (1 - scale().x), centre.y * (1 - scale().y)}};
}

void Layer::onLeftStage() {
    Director::instance().touchDispatcher().cancelTouchesOf(*this);
}

std::vector<Ref<Layer>> layersWith(bool (Layer::*isSwitchedOn)() const, SceneNode& root) {
    std::vector<Ref<Layer>> layers;
    root.forEachNode([&](SceneNode& node) {
        if (auto* layer = dynamic_cast<Layer*>(&node); layer && (layer->*isSwitchedOn)()) {
            layers.emplace_back(layer);
        }
    });
    return layers;
}

}  // namespace engine
