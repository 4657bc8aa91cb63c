// The first screen: the title over the buttons for the packs, the Challenge, the store page and the
// settings. The back key asks whether to quit.
#pragma once

#include "Classes/Layer/MenuScreen.h"

namespace tessarine {

class MainMenu final : public MenuScreen {
public:
    static MainMenu* create() { return engine::create<MainMenu>(); }
    static engine::Scene* scene() { return sceneAround(create()); }

    bool init() override;

    // Shows the numbered message picture, which fades away over two seconds.
    void showPopup(int number);

private:
    void goBack() override;
    void onChallenge();
};

}  // namespace tessarine
