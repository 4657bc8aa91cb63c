// The settings screen: sound on or off, the volume, and the reset of progress. Every change is saved and
// heard at once.
#pragma once

#include "Classes/Layer/MenuScreen.h"

namespace tessarine {

class SettingMenuLayer final : public MenuScreen {
public:
    static SettingMenuLayer* create() { return engine::create<SettingMenuLayer>(); }
    static engine::Scene* scene() { return sceneAround(create()); }

    bool init() override;

private:
    void goBack() override;

    engine::MenuItem* addControl(const std::string& picture, double height, engine::MenuItem::Callback onTap,
                                 int menuTag = engine::kNoTag);

    // Replaces the sound button with one that shows the present volume.
    void updateLabel();
    void updateSettings() const;

    void onSound();
    void onVolume(const engine::MenuItem* tapped);
    void onReset();
    void resetProgress();

    int m_nVolume = 0;
    bool m_bMute = false;
    bool m_bZellLabel = false;  // no control changes it; it is written back as it was found
    engine::MenuItem* m_pSoundItem = nullptr;
    engine::MenuItem* m_pVolumePlusItem = nullptr;
    engine::MenuItem* m_pVolumeMinusItem = nullptr;
    engine::MenuItem* m_pResetItem = nullptr;
};

}  // namespace tessarine
