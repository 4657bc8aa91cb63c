// The one player of sound effects. It copies mute and volume from the settings when it is created, and
// afterwards follows them only as it is told.
#pragma once

#include <string>

#include "engine/core/NeverDestroyed.h"
#include "engine/core/Object.h"

namespace tessarine {

class SoundManager final : public engine::Object {
public:
    // The settings must have been loaded before the first call.
    static SoundManager* getInstance();

    bool initSoundManager();

    void playSound(const std::string& fileName) const;
    void mute(bool muted) { m_bMuted = muted; }

    // From 0 to 10.
    void changeVolume(float volume);

    static inline auto& soundManagerInstance = engine::neverDestroyed<engine::Ref<SoundManager>>();

private:
    bool m_bMuted = false;
    float m_fEffectsVolume = 0;
};

}  // namespace tessarine
