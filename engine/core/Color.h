// Colours as nodes take them (bytes, opacity apart) and as the drawing primitives do (floats, 0 to 1).
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// Not premultiplied.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    friend bool operator==(ColorF, ColorF) = default;
};

constexpr ColorF toColorF(Color color, int opacity = 255) {
    const auto unit = [](int value) { return static_cast<float>(value) / 255; };
    return {unit(color.r), unit(color.g), unit(color.b), unit(opacity)};
}

}  // namespace engine
