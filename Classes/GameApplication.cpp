/*
 * Launches the game and carries it through lost GL contexts and spells in the background.
 * initRenderer starts the application only while the Director has no view; onLaunch sets that
 * view, so later calls merely restore the graphics. Search paths, view and settings are in place
 * before the first scene is built. The two background handlers mirror each other over the
 * animation and both audio channels.
 */
#include "Classes/GameApplication.h"

#include "Classes/Layer/MainMenu.h"
#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

namespace tessarine {
namespace {

using engine::Director;
using engine::audio::Channels;

// Pictures are asked for by bare name, such as "touch.png", so a new asset folder has to be listed
// here.
constexpr std::array kSearchPaths = {
    "Images",
    "Images/MainScreen",
    "Images/FreePlayScreen",
    "Images/AboutScreen",
    "Images/BoardSizeScreen",
    "Images/DotImage",
    "Images/GameScreen",
    "Images/HelpScreen",
    "Images/LevelSelectScreen",
    "Images/LevelSelectScreen/Levels",
    "Images/SettingsScreen",
    "Images/TimeTrialScreen",
    "Images/AlertScreen",
    "Images/CommonItems",
    "Images/CommonItems/Pans",
    "Images/main",
    "Images/button",
    "Images/check",
    "Images/pan",
    "Images/ball",
    "Sounds",
    "Font",
    "txt",
    "plist",
};

}  // namespace

void GameApplication::initRenderer(int width, int height) {
    auto& view = engine::GLView::shared();
    if (!Director::instance().view()) {
        // Set before run(), so the size is known when onLaunch builds the menu.
        view.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        run(std::make_unique<GameApplication>());
    } else {
        // Recovery comes first, so those who listen for the event run with the context restored.
        view.recoverFromLostContext();
        engine::notifications::post("event_come_to_foreground");
        view.invalidate();
    }
}

bool GameApplication::onLaunch() {
    engine::files::setSearchPaths({kSearchPaths.begin(), kSearchPaths.end()});
    Director::instance().setView(&engine::GLView::shared());

    m_pSettingData = GameSettingData::shareInstance();
    m_pSettingData->init();
    m_pSettingData->LoadParam();

    Director::instance().runWithScene(MainMenu::scene());
    return true;
}

// Nothing is saved here: every change goes to its file as it happens.
void GameApplication::onEnterBackground() {
    Director::instance().stopAnimation();
    engine::audio::pause(Channels::Music);
    engine::audio::pause(Channels::Effects);
}

void GameApplication::onEnterForeground() {
    Director::instance().startAnimation();
    engine::audio::resume(Channels::Music);
    engine::audio::resume(Channels::Effects);
}

}  // namespace tessarine
