/*
 * Locates the assets and connects files, sound and Java calls to the engine before the game
 * starts.
 */
#include "desktop/Host.h"

#include "Classes/GameApplication.h"
#include "desktop/JavaStandIn.h"
#include "engine/audio/MixerOutput.h"
#include "engine/files/Files.h"

namespace desktop {

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string findAssetRoot() {
    const auto root = programFolder() / "assets";
    for (const char* folder : {"Images", "Sounds", "Fonts", "plist"}) {
        if (!std::filesystem::is_directory(root / folder)) {
            throw std::runtime_error("the game's assets are missing: there is no " +
                                     (root / folder).string());
        }
    }
    return root;
}

// The asset root is the first member, so missing assets throw before a window opens. The folders,
// sound output and Java caller are set before initRenderer, so that they are in place for the
// game.
Host::Host(const Options& options) : m_saveFolder(options.saveFolder), m_window(options.size) {
    engine::files::setFolders(m_assetRoot, m_saveFolder.path());
    engine::audio::setOutput(engine::audio::makeMixerOutput());
    engine::java::setCaller(std::make_unique<JavaStandIn>());
    tessarine::GameApplication::initRenderer(options.size.width, options.size.height);
}

Host::~Host() {
    // Runs before the members are destroyed, so sound stops while the window still exists.
    engine::audio::setOutput(nullptr);
}

}  // namespace desktop
