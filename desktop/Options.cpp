/*
 * Turns the command line into the device's size and the folder to save in. CLI11 fills two plain
 * strings, and only after a successful parse are they checked and converted. The built-in size
 * passes through the same check as a typed one. Failures leave as exceptions, while a request for
 * help ends in an empty result.
 */
#include "desktop/Options.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/Text.h"

namespace desktop {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 4096;

std::filesystem::path defaultSaveFolder() {
    // A relative XDG_DATA_HOME is to be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "tessarine";
    }
    // An empty HOME counts as none, since it would give a path relative to the working directory.
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return std::filesystem::path(home) / ".local/share/tessarine";
    }
    throw std::runtime_error("there is no home directory to save in; name one with --save-dir");
}

// Comparing the number's own text with the input admits plain decimals only: "0720" fails, because
// 720 is written back as "720".
bool isSide(std::string_view text) {
    const int pixels = engine::parseInt(text);
    return std::to_string(pixels) == text && pixels >= kShortestSide && pixels <= kLongestSide;
}

}  // namespace

DeviceSize parseDeviceSize(const std::string& text) {
    const auto sides = engine::split(text, 'x');
    // The sides are counted before they are indexed. A square fails as a landscape does: 720x720
    // and 1280x720 are both refused.
    if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1]) ||
        engine::parseInt(sides[0]) >= engine::parseInt(sides[1])) {
        throw std::runtime_error(engine::format(
            "the size must be a portrait WxH with sides from %d to %d, such as 720x1280, not \"%s\"",
            kShortestSide, kLongestSide, text.c_str()));
    }
    return {engine::parseInt(sides[0]), engine::parseInt(sides[1])};
}

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    CLI::App app("Tessarine: connect each pair of dots and fill the board. Escape goes back.", "tessarine");
    constexpr DeviceSize kDefault;
    std::string size = engine::format("%dx%d", kDefault.width, kDefault.height);
    std::string saveFolder;
    app.add_option("--size", size, "The portrait device's size in pixels (default: " + size + ")")
        ->type_name("WxH");
    app.add_option("--save-dir", saveFolder, "Where progress is saved (default: ~/.local/share/tessarine)")
        ->type_name("DIR");
    try {
        // Help arrives as an exception too. CLI11's other parse errors derive from
        // std::runtime_error and pass on to the caller.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    // The default folder is looked up only when none was named, so --save-dir works without a home
    // directory.
    return Options{parseDeviceSize(size),
                   saveFolder.empty() ? defaultSaveFolder() : std::filesystem::path(saveFolder)};
}

}  // namespace desktop
