// The root of one screen's tree, which the director runs.
#pragma once

#include "engine/scene/SceneNode.h"

namespace engine {

class Scene : public SceneNode {
public:
    static Scene* create() { return engine::create<Scene>(); }
};

}  // namespace engine
