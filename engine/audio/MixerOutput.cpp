/*
 * Plays effects through SDL_mixer, opening the device and decoding each file only when first
 * needed. playEffect() goes through open() and then sound(), whose cache keeps the decoded chunks
 * until the output is destroyed. Pausing never opens the device.
 */
#include "engine/audio/MixerOutput.h"

#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
constexpr int kAllVoices = -1;

class MixerOutput final : public Output {
public:
    ~MixerOutput() override {
        if (m_device == Device::Open) {
            // The chunks must be freed while the mixer is still open, so this cannot be left to
            // the member's own destructor, which runs later.
            m_sounds.clear();
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    void playEffect(const std::string& path, float volume) override {
        if (Mix_Chunk* chunk = open() ? sound(path) : nullptr) {
            // The volume belongs to the cached chunk, so it is set anew at each play. Half volume
            // is 0.5 * 128 = 64.
            Mix_VolumeChunk(chunk, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
            // For this call -1 means the first free voice, and with all 16 busy the effect is
            // dropped. The 0 means no repeats.
            Mix_PlayChannel(kAllVoices, chunk, 0);
        }
    }

    void setPaused(Channels channels, bool paused) override {
        if (m_device != Device::Open) {
            return;
        }
        if (channels == Channels::Music) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            paused ? Mix_Pause(kAllVoices) : Mix_Resume(kAllVoices);
        }
    }

private:
    // Absent is kept apart from Untried so that a failed opening is logged once and not tried
    // again at every effect.
    enum class Device { Untried, Open, Absent };

    bool open() {
        if (m_device == Device::Untried) {
            if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
                Mix_AllocateChannels(kVoices);
                m_device = Device::Open;
            } else {
                log("No sound device, playing silently: %s", Mix_GetError());
                m_device = Device::Absent;
            }
        }
        return m_device == Device::Open;
    }

    Mix_Chunk* sound(const std::string& path) {
        // A file that cannot be decoded keeps its null entry, so later plays neither load it nor
        // log it again.
        const auto [entry, isNew] = m_sounds.try_emplace(path);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(path.c_str()));
            if (!entry->second) {
                log("Missing sound: %s cannot be decoded", path.c_str());
            }
        }
        return entry->second.get();
    }

    Device m_device = Device::Untried;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> m_sounds;
};

}  // namespace

std::unique_ptr<Output> makeMixerOutput() {
    return std::make_unique<MixerOutput>();
}

}  // namespace engine::audio
