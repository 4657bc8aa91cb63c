/*
 * Plays effects at the stored volume unless muted. The shared instance takes its first values from
 * the settings when it is created.
 */
#include "Classes/platform/SoundManager.h"

#include "Classes/model/GameSettingData.h"
#include "engine/audio/Audio.h"

namespace tessarine {

SoundManager* SoundManager::getInstance() {
    if (!soundManagerInstance) {
        soundManagerInstance = engine::makeRef<SoundManager>();
        soundManagerInstance->initSoundManager();
    }
    return soundManagerInstance;
}

bool SoundManager::initSoundManager() {
    mute(GameSettingData::shareInstance()->m_bMute);
    changeVolume(GameSettingData::shareInstance()->m_fVolume);
    return true;
}

void SoundManager::playSound(const std::string& fileName) const {
    if (!m_bMuted) {
        // Volume is set again before each effect, so a change is heard from the next one on.
        engine::audio::setEffectsVolume(m_fEffectsVolume);
        engine::audio::playEffect(fileName);
    }
}

void SoundManager::changeVolume(float volume) {
    // Scales the setting so that its maximum becomes 1.
    m_fEffectsVolume = volume / GameSettingData::kMaxVolume;
}

}  // namespace tessarine
