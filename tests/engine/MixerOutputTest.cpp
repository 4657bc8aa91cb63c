/*
 * Plays effects through the mixer and checks what reaches the device. SDL's disk driver stands in
 * for the sound card and writes the samples to a file, whose peak tells how loud the effect was.
 */
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/MixerOutput.h"
#include "engine/files/Files.h"
#include "tests/engine/StageTest.h"

namespace engine::audio {
namespace {

class MixerOutputTest : public StageTest {
protected:
    // The loudest sample that the device is sent while the effect plays.
    int peakOf(const std::string& fileName, float volume) {
        const auto recording = device.saveFolder() / "recording.raw";
        // SDL reads these when audio is opened, so they must be set before the output is made.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setOutput(makeMixerOutput());
        setEffectsVolume(volume);
        playEffect(fileName);

        // The device has its own thread and clock. A second's worth of samples covers the loudest part.
        const auto end = std::filesystem::file_size(recording) + 44100UL * 4;
        while (std::filesystem::file_size(recording) < end) {
            std::this_thread::yield();
        }
        setOutput(nullptr);

        const std::string bytes = files::read(recording).value_or("");
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return std::ranges::max(samples);
    }
};

TEST_F(MixerOutputTest, WavAndMp3EffectsReachTheDeviceAtTheirVolume) {
    const int full = peakOf("0.wav", 1);
    EXPECT_GT(full, 3000);
    EXPECT_NEAR(peakOf("0.wav", 0.5), full / 2.0, 2);
    EXPECT_GT(peakOf("sound1.mp3", 1), 1000);
}

TEST_F(MixerOutputTest, WithoutADeviceEffectsAreDropped) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    setOutput(makeMixerOutput());
    playEffect("0.wav");
    pause(Channels::Effects);
    playEffect("0.wav");
    // Two effects and a pause still leave a single line in the log.
    EXPECT_THAT(device.log, ElementsAre(HasSubstr("playing silently")));
}

}  // namespace
}  // namespace engine::audio
