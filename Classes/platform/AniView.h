// The white layer at the bottom of every scene. There is only one, handed from scene to scene.
#pragma once

#include "engine/core/NeverDestroyed.h"
#include "engine/scene/Layer.h"

namespace tessarine {

class AniView final : public engine::Layer {
public:
    static AniView* shareInstance();

    bool init() override;

    void detach() { removeFromParent(engine::Cleanup::No); }

    // Takes the backdrop from whichever scene still has it.
    void attachTo(engine::SceneNode* scene, int z);

    static inline auto& aniView = engine::neverDestroyed<engine::Ref<AniView>>();
};

}  // namespace tessarine
