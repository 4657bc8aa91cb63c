// The about screen: the game's title and the way to the help screen. No live screen leads here.
#pragma once

#include "Classes/Layer/MenuScreen.h"

namespace tessarine {

class AboutMenuLayer final : public MenuScreen {
public:
    static AboutMenuLayer* create() { return engine::create<AboutMenuLayer>(); }
    static engine::Scene* scene() { return sceneAround(create()); }

    bool init() override;

private:
    void goBack() override;
};

}  // namespace tessarine
