/*
 * Passes effects and pauses on to whichever output is set, and keeps the effects volume itself, so
 * that the volume survives a change of output. The state is made at first use and never destroyed.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NeverDestroyed.h"
#include "engine/files/Files.h"

namespace engine::audio {
namespace {

struct AudioState {
    std::unique_ptr<Output> output;
    float effectsVolume = 1;
};

AudioState& state() {
    static auto& instance = neverDestroyed<AudioState>();
    return instance;
}

// Without an output the request is dropped, not kept for a later one.
void setPaused(Channels channels, bool paused) {
    if (state().output) {
        state().output->setPaused(channels, paused);
    }
}

}  // namespace

void setOutput(std::unique_ptr<Output> output) {
    state().output = std::move(output);
}

void setEffectsVolume(float volume) {
    state().effectsVolume = std::clamp(volume, 0.0F, 1.0F);
}

void playEffect(const std::string& fileName) {
    // The asset is looked up before the output is considered, so a missing sound is logged even in
    // a silent game.
    const auto path = files::findAsset(fileName);
    if (!path) {
        logOnce("Missing sound: " + fileName);
    } else if (state().output) {
        state().output->playEffect(*path, state().effectsVolume);
    }
}

void pause(Channels channels) {
    setPaused(channels, true);
}

void resume(Channels channels) {
    setPaused(channels, false);
}

}  // namespace engine::audio
