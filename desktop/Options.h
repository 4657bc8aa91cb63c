// The desktop host's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

// In pixels.
struct DeviceSize {
    int width = 640;
    int height = 960;
};

struct Options {
    DeviceSize size;
    std::filesystem::path saveFolder;
};

// Reads "WxH". Throws std::runtime_error for anything else, or for a size that no portrait screen has.
DeviceSize parseDeviceSize(const std::string& text);

// None after printing the help. Throws std::runtime_error, with one line for the player, on a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace desktop
