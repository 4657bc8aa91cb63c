// The steps that nearly every handler takes: a sound, and the change to another scene.
#pragma once

#include "engine/scene/Scene.h"

namespace tessarine {

void playSound(const std::string& fileName);
void playClick();

// Takes the backdrop out of the running scene, builds the next one, and fades to it through the colour.
void fadeTo(const std::function<engine::Scene*()>& buildScene, engine::Color through = engine::kBlack);

}  // namespace tessarine
