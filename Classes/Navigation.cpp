/*
 * Plays sound effects and fades from one scene to the next.
 */
#include "Classes/Navigation.h"

#include "Classes/platform/AniView.h"
#include "Classes/platform/SoundManager.h"
#include "engine/scene/Director.h"

namespace tessarine {

void playSound(const std::string& fileName) {
    SoundManager::getInstance()->playSound(fileName);
}

void playClick() {
    playSound("hintsound.wav");
}

void fadeTo(const std::function<engine::Scene*()>& buildScene, engine::Color through) {
    constexpr engine::Seconds kFadeDuration = 0.5;
    // Must come before buildScene: a scene may attach this same shared view while it is built, and
    // a later detach would take it out again.
    AniView::shareInstance()->detach();
    engine::Director::instance().replaceScene(buildScene(), kFadeDuration, through);
}

}  // namespace tessarine
