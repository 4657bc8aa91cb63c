// Sound effects by file name. The host supplies the output; without one the game is silent.
#pragma once

#include <memory>
#include <string>

namespace engine::audio {

enum class Channels { Music, Effects };

class Output {
public:
    virtual ~Output() = default;

    // The volume runs from 0 to 1.
    virtual void playEffect(const std::string& path, float volume) = 0;
    virtual void setPaused(Channels channels, bool paused) = 0;
};

void setOutput(std::unique_ptr<Output> output);

// From 0 to 1; heard from the next effect on.
void setEffectsVolume(float volume);

// Plays the asset once. A missing one is logged once.
void playEffect(const std::string& fileName);

void pause(Channels channels);
void resume(Channels channels);

}  // namespace engine::audio
