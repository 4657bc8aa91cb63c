#include "engine/graphics/Image.h"

#include <array>
#include <fstream>
#include <string_view>

#include <SDL_image.h>

#include "engine/core/Handle.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kPixelBytes = sizeof(Pixel);

Pixel premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Image Image::fromSurface(SDL_Surface* surface) {
    Surface source(surface);
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!source) {
        return {};
    }
    Image image{source->w, source->h, {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    const auto* row = static_cast<const Pixel*>(source->pixels);
    for (int y = 0; y < image.height; ++y, row += source->pitch / kPixelBytes) {
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    for (Pixel& pixel : image.pixels) {
        if (pixel.a != 255) {
            pixel = premultiplied(pixel);
        }
    }
    return image;
}

Image Image::loadPng(const std::string& path) {
    return fromSurface(IMG_Load(path.c_str()));
}

std::optional<Size> Image::pngSize(const std::string& path) {
    // The signature, the first chunk's length and name, then width and height, high byte first.
    std::array<char, 24> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size()) ||
        !std::string_view(header.data(), header.size()).starts_with("\x89PNG")) {
        return std::nullopt;
    }
    const auto numberAt = [&](int offset) {
        std::uint32_t number = 0;
        for (int i = 0; i < 4; ++i) {
            number = number << 8 | static_cast<std::uint8_t>(header[offset + i]);
        }
        return static_cast<float>(number);
    };
    return Size{numberAt(16), numberAt(20)};
}

Image Image::halved() const {
    Image half{width / 2, height / 2, {}};
    half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y + 1 < height; y += 2) {
        for (int x = 0; x + 1 < width; x += 2) {
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = at(x, y).*channel + at(x + 1, y).*channel + at(x, y + 1).*channel +
                                at(x + 1, y + 1).*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.pixels.push_back({mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)});
        }
    }
    return half;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(pixels.data()), width, height, 32, width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
    // Even pixels that do not compress at all fit in this.
    std::string encoded(pixels.size() * (kPixelBytes + 1) + 1024, '\0');
    const Handle<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())));
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        return false;
    }
    encoded.resize(SDL_RWtell(stream.get()));
    return files::writeAtomically(path, encoded);
}

}  // namespace engine
