// Pixels in memory, top row first, with premultiplied alpha so that filtering leaves no dark fringes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    // Takes the surface over, and halves it so many times or until a side is one pixel. Null gives an
    // empty image.
    static Image fromSurface(SDL_Surface* surface, int halvings);

    // Empty when the file cannot be decoded.
    static Image loadPng(const std::string& path, int halvings = 0);

    // Reads the file's header only.
    static std::optional<Size> pngSize(const std::string& path);

    bool empty() const { return pixels.empty(); }
    Pixel at(int x, int y) const { return pixels[y * width + x]; }

    // Each pixel the mean of four.
    Image halved() const;

    // For opaque images. Replaces the file atomically.
    bool savePng(const std::string& path) const;

    friend bool operator==(const Image&, const Image&) = default;
};

}  // namespace engine
