// The machine's sound device, for WAV and MP3 effects. It opens at the first effect, which keeps it out of
// the launch; where there is no device, that is logged and every effect is dropped.
#pragma once

#include "engine/audio/Audio.h"

namespace engine::audio {

std::unique_ptr<Output> makeMixerOutput();

}  // namespace engine::audio
