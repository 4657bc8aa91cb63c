// A device for tests and tools: an empty save directory, a virtual clock, fingers, and a record of all that
// comes out (log, sounds, Java calls). It knows the engine only; Player adds the game.
#pragma once

#include <filesystem>
#include <memory>

#include "desktop/Window.h"
#include "engine/scene/Director.h"

namespace harness {

using engine::Point;
using engine::Seconds;

enum class Screen { None, Offscreen };

struct Sound {
    std::string fileName;
    float volume;
};

class Device {
public:
    explicit Device(desktop::DeviceSize pixels = {}, Screen screen = Screen::None);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    static engine::Director& director() { return engine::Director::instance(); }
    desktop::DeviceSize pixels() const { return m_pixels; }
    const std::filesystem::path& saveFolder() const { return m_saveFolder; }

    // Runs a new, empty scene.
    engine::Scene& runEmptyScene() const;

    // One frame; true when it was submitted.
    bool frame(Seconds elapsed = 1.0 / 60);

    // In frames of at most a quarter of a second.
    void wait(Seconds duration);
    void waitOutFade();

    // Locations are window points, y up.
    static void press(Point location, int finger = 0) { touch(engine::TouchPhase::Began, location, finger); }
    static void move(Point location, int finger = 0) { touch(engine::TouchPhase::Moved, location, finger); }
    static void lift(Point location, int finger = 0) { touch(engine::TouchPhase::Ended, location, finger); }
    static void touch(engine::TouchPhase phase, Point location, int finger);

    // Both return once any change of scene that they set off is over.
    void tapAt(Point location);
    void backKey();

    // These two need a screen.
    desktop::Window& window() const { return *m_window; }
    engine::Image pixelsOnScreen();

    std::vector<std::string> soundNames() const;
    int timesLogged(std::string_view fragment) const;
    void forgetOutput();

    std::vector<std::string> log;
    std::vector<Sound> sounds;
    bool areEffectsPaused = false;
    std::vector<std::string> javaCalls;  // as "name(argument,argument)"

    // The log's complaints about pictures, sounds and fonts; forgetOutput keeps them.
    std::vector<std::string> missingAssets;

protected:
    void endScenes();

private:
    desktop::DeviceSize m_pixels;
    std::filesystem::path m_saveFolder;
    std::unique_ptr<desktop::Window> m_window;
    Seconds m_now = 0;
};

}  // namespace harness
