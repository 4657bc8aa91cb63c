// The game on a desktop: save directory, window, sound and the Java stand-in, for as long as it lives.
#pragma once

#include "desktop/MainLoop.h"
#include "desktop/SaveFolder.h"

namespace desktop {

// The folder that holds the running program.
std::filesystem::path programFolder();

// The folder "assets" beside the program. Throws std::runtime_error when it is not all there.
std::string findAssetRoot();

class Host {
public:
    // Launches the game. Throws std::runtime_error, with one line for the player, when it cannot.
    explicit Host(const Options& options);
    ~Host();

    // Runs one frame. False once the game has ended.
    bool step() { return m_loop.step(); }

private:
    std::string m_assetRoot = findAssetRoot();
    SaveFolder m_saveFolder;
    Window m_window;
    MainLoop m_loop{m_window};
};

}  // namespace desktop
