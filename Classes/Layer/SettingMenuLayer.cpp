/*
 * Lets the player change the sound and wipe progress. The screen works on its own copies of the
 * settings: each handler changes a copy, updateLabel redraws the sound button from it, and
 * updateSettings writes the copies to the settings store and the sound manager.
 */
#include "Classes/Layer/SettingMenuLayer.h"

#include "Classes/Layer/AlertView.h"
#include "Classes/Layer/MainMenu.h"
#include "Classes/model/GameSettingData.h"
#include "Classes/model/RegularPackData.h"
#include "Classes/model/TimeTrialData.h"
#include "Classes/platform/SoundManager.h"

namespace tessarine {

bool SettingMenuLayer::init() {
    if (!MenuScreen::init()) {
        return false;
    }
    const GameSettingData* settings = GameSettingData::shareInstance();
    m_bMute = settings->m_bMute;
    m_bZellLabel = settings->m_bZellLabel;
    // The store keeps the volume as a float, while this screen moves in whole steps.
    m_nVolume = static_cast<int>(settings->m_fVolume);

    updateLabel();
    // The callback looks the button up through this at tap time, because the item does not exist
    // until addControl returns.
    m_pVolumePlusItem = addControl("volume_plus.png", 0.55, [this] { onVolume(m_pVolumePlusItem); });
    m_pVolumeMinusItem = addControl("volume_minus.png", 0.45, [this] { onVolume(m_pVolumeMinusItem); });
    m_pResetItem = addControl("reset_progress.png", 0.35, [this] { onReset(); });
    addBackButton();
    addHeading("settings_title.png");
    return true;
}

engine::MenuItem* SettingMenuLayer::addControl(const std::string& picture, double height,
                                               engine::MenuItem::Callback onTap, int menuTag) {
    auto* item = makeButton({picture}, _SET_SCALE_TO_NODE_Y, std::move(onTap));
    addChild(makeMenu({item}, atHeight(height)), 10, menuTag);
    return item;
}

void SettingMenuLayer::updateLabel() {
    constexpr int kSoundMenuTag = 678;
    // The tag lets the old button's menu be removed before its replacement is added.
    removeChildByTag(kSoundMenuTag);
    // Mute and volume 0 share one picture; otherwise a volume of 3 shows sound3.png.
    const std::string picture =
        m_bMute || m_nVolume == 0 ? "soundOff.png" : engine::format("sound%d.png", m_nVolume);
    m_pSoundItem = addControl(
        picture, 0.65, [this] { onSound(); }, kSoundMenuTag);
}

void SettingMenuLayer::updateSettings() const {
    GameSettingData* settings = GameSettingData::shareInstance();
    settings->updateMute(m_bMute);
    SoundManager::getInstance()->mute(m_bMute);
    settings->updateVolume(m_nVolume);
    SoundManager::getInstance()->changeVolume(static_cast<float>(m_nVolume));
    settings->updateZellLabel(m_bZellLabel);
    settings->SaveParam();
    // The click comes last, so it plays with the new mute state and volume.
    playClick();
}

void SettingMenuLayer::onSound() {
    m_bMute = !m_bMute;
    updateLabel();
    updateSettings();
}

// Either button also lifts the mute. The result is clamped, so minus at 0 stays at 0, and a tap at
// the limit still saves and clicks.
void SettingMenuLayer::onVolume(const engine::MenuItem* tapped) {
    m_bMute = false;
    m_nVolume =
        std::clamp(m_nVolume + (tapped == m_pVolumePlusItem ? 1 : -1), 0, GameSettingData::kMaxVolume);
    updateLabel();
    updateSettings();
}

void SettingMenuLayer::onReset() {
    // Nothing is erased here; resetProgress runs from the dialog's callback.
    addChild(
        AlertView::ask("Are you sure you want to reset all progress? This includes levels completed, scores.",
                       this, [this](engine::Object*) { resetProgress(); }),
        15);
}

// The Challenge, the hints and the solve total are spared.
void SettingMenuLayer::resetProgress() {
    updateLabel();
    updateSettings();
    // The pack stores are emptied one by one, and the time trial records after them if that store
    // exists.
    for (const PackNumber pack : kTrainingPacks) {
        RegularPackData::forPack(pack)->removeAllChild();
    }
    if (TimeTrialData* records = TimeTrialData::shareInstance()) {
        records->removeAllChild();
    }
}

void SettingMenuLayer::goBack() {
    playClick();
    fadeTo(MainMenu::scene);
}

}  // namespace tessarine
