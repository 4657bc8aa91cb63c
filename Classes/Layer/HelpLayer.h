// The help screen: how to play, as one picture. Only the about screen leads here.
#pragma once

#include "Classes/Layer/MenuScreen.h"

namespace tessarine {

class HelpLayer final : public MenuScreen {
public:
    static HelpLayer* create() { return engine::create<HelpLayer>(); }
    static engine::Scene* scene() { return sceneAround(create()); }

    bool init() override;

private:
    void goBack() override;
};

}  // namespace tessarine
