/*
 * Stands in for a phone: it gives the engine a temporary save folder, a clock that moves only when
 * told to, and outputs that write into the Device's own lists. The constructor installs the
 * speaker, the Java caller and the log sink, which all refer back to the Device, and the
 * destructor takes them out again. Touches and keys go straight to the director, and frame drives
 * everything that needs time to pass.
 */
#include "tests/harness/Device.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "desktop/Host.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/java/Java.h"

namespace harness {
namespace {

class RecordingSpeaker final : public engine::audio::Output {
public:
    explicit RecordingSpeaker(Device& device) : m_device(device) {}

    void playEffect(const std::string& path, float volume) override {
        // Only the file name is kept, so tests need not know the asset folder.
        m_device.sounds.push_back({std::filesystem::path(path).filename(), volume});
    }

    void setPaused(engine::audio::Channels channels, bool paused) override {
        if (channels == engine::audio::Channels::Effects) {
            m_device.areEffectsPaused = paused;
        }
    }

private:
    Device& m_device;
};

class RecordingJava final : public engine::java::Caller {
public:
    explicit RecordingJava(Device& device) : m_device(device) {}

    // Builds one string per call: a method run with 1 and 2 is stored as "run(1,2)". The exchange
    // yields an empty separator for the first argument and a comma from then on. The caller always
    // gets an empty result.
    engine::java::Result callStatic(const engine::java::Method& method,
                                    const engine::java::Arguments& arguments) override {
        std::ostringstream call;
        call << method.name << '(';
        const char* separator = "";
        for (const auto& argument : arguments) {
            std::visit([&](auto value) { call << std::exchange(separator, ",") << value; }, argument);
        }
        m_device.javaCalls.push_back(call.str() + ')');
        return std::nullopt;
    }

private:
    Device& m_device;
};

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tessarine-XXXXXX";
    // mkdtemp replaces the six X in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make " + pattern);
    }
    return pattern;
}

}  // namespace

Device::Device(desktop::DeviceSize pixels, Screen screen)
    : m_pixels(pixels), m_saveFolder(makeTemporaryFolder()) {
    if (screen == Screen::Offscreen) {
        // Must be set before the window is created, as SDL reads it when it starts its video
        // driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        m_window = std::make_unique<desktop::Window>(pixels);
    }
    engine::files::setFolders(desktop::findAssetRoot(), m_saveFolder);
    engine::files::setSearchPaths({"plist", "Sounds"});
    engine::audio::setOutput(std::make_unique<RecordingSpeaker>(*this));
    engine::java::setCaller(std::make_unique<RecordingJava>(*this));
    engine::setLogSink([this](const std::string& line) {
        log.push_back(line);
        if (line.starts_with("Missing ")) {
            missingAssets.push_back(line);
        }
    });
}

Device::~Device() {
    // The scenes end while the speaker, caller and sink are still in place, so whatever they put
    // out on the way has somewhere to go.
    endScenes();
    engine::setLogSink(nullptr);
    engine::java::setCaller(nullptr);
    engine::audio::setOutput(nullptr);
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_saveFolder, ignored);
}

void Device::endScenes() {
    director().end();
    frame();
}

engine::Scene& Device::runEmptyScene() const {
    engine::GLView::shared().setFrameSize(
        {static_cast<float>(m_pixels.width), static_cast<float>(m_pixels.height)});
    director().setView(&engine::GLView::shared());
    director().runWithScene(engine::Scene::create());
    director().runFrame(m_now);
    return *director().runningScene();
}

// The director gets the total time, not the step, so frame(0) runs a frame in which no time
// passes.
bool Device::frame(Seconds elapsed) {
    m_now += elapsed;
    return director().runFrame(m_now);
}

void Device::wait(Seconds duration) {
    // Rounds up and shares the time equally: wait(0.6) gives three frames of 0.2 seconds, and
    // wait(0) gives none.
    const auto frames = static_cast<int>(std::ceil(duration / 0.25));
    for (int i = 0; i < frames; ++i) {
        frame(duration / frames);
    }
}

void Device::waitOutFade() {
    while (director().isChangingScene()) {
        frame(0.25);
    }
}

void Device::touch(engine::TouchPhase phase, Point location, int finger) {
    // Turns y around, since the director takes it from the top: in a window 960 high, 680 becomes
    // 280.
    director().handleTouch(phase, finger, {location.x, engine::windowSize().height - location.y});
}

void Device::tapAt(Point location) {
    // Differs from the default finger 0, so a tap does not disturb a finger that hold left down.
    constexpr int kTappingFinger = 9;
    press(location, kTappingFinger);
    lift(location, kTappingFinger);
    // Lets the tap take effect first; otherwise waitOutFade could return before a change of scene
    // has begun.
    frame(0);
    waitOutFade();
}

void Device::backKey() {
    director().handleBackKey();
    frame(0);
    waitOutFade();
}

engine::Image Device::pixelsOnScreen() {
    frame(0);
    return engine::Renderer::readSurface({{}, m_window->size()});
}

std::vector<std::string> Device::soundNames() const {
    std::vector<std::string> names(sounds.size());
    std::ranges::transform(sounds, names.begin(), &Sound::fileName);
    return names;
}

// Counts lines, so a fragment that occurs twice in one line counts once.
int Device::timesLogged(std::string_view fragment) const {
    return static_cast<int>(std::ranges::count_if(
        log, [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; }));
}

// areEffectsPaused stays as it is, being a current state and not a list of events.
void Device::forgetOutput() {
    log.clear();
    sounds.clear();
    javaCalls.clear();
}

}  // namespace harness
