// The game's application object: start-up, and the pause and resume around the background.
#pragma once

#include "Classes/model/GameSettingData.h"
#include "engine/scene/Application.h"

namespace tessarine {

class GameApplication final : public engine::Application {
public:
    // Every host calls this whenever its GL surface has been created, with the device's size in pixels. The
    // first call launches the game; a later one restores what went with the lost context.
    static void initRenderer(int width, int height);

private:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    GameSettingData* m_pSettingData = nullptr;
};

}  // namespace tessarine
