/*
 * Turns SDL surfaces and image files into premultiplied RGBA pixels, halved in size as often as
 * asked, and writes images out as PNG. loadPng hands its surface to fromSurface, which takes
 * ownership, converts it through copyRows and shrinks the strips with halved before joining them.
 * pngSize reads the header alone, without decoding the picture.
 */
#include "engine/graphics/Image.h"

#include <algorithm>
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

// Borrows the image's pixels.
Surface surfaceOver(const Image& image) {
    // The image must outlive the surface, and its vector must not reallocate meanwhile. copyRows
    // writes through this pointer.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * kPixelBytes,
                                                      SDL_PIXELFORMAT_RGBA32));
}

Image copyRows(SDL_Surface& source, int top, int rows) {
    Image image{source.w, rows, std::vector<Pixel>(static_cast<std::size_t>(source.w) * rows)};
    const SDL_Rect area{0, top, source.w, rows};
    SDL_BlitSurface(&source, &area, surfaceOver(image).get(), nullptr);
    for (Pixel& pixel : image.pixels) {
        const auto scaled = [&](int channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 200 gives 40127 / 255 = 157, where
            // plain division would give 156.
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return image;
}

}  // namespace

// Strip by strip, so that a large picture never stands in memory at its full size in full colour.
Image Image::fromSurface(SDL_Surface* surface, int halvings) {
    const Surface source(surface);
    if (!source) {
        return {};
    }
    // Otherwise a surface with alpha would be blended onto the empty strip instead of copied.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    // Keeps at least one pixel on the shorter side. For 100 by 5 and 4 halvings, 5 >> 4 and 5 >> 3
    // are 0 but 5 >> 2 is 1, so 2 remain and the image is 25 by 1.
    while (halvings > 0 && std::min(source->w, source->h) >> halvings == 0) {
        --halvings;
    }
    Image image{source->w >> halvings, source->h >> halvings, {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);

    // A multiple of 2 to the power of halvings, so that no group of merged rows straddles two
    // strips. With one halving, 20 rows go as 8, 8 and 4 and give 4 + 4 + 2 = 10.
    const int stripHeight = std::max(8, 1 << halvings);
    for (int top = 0; top < source->h; top += stripHeight) {
        Image strip = copyRows(*source, top, std::min(stripHeight, source->h - top));
        // The pixels are already premultiplied, so transparent ones add no colour to the mean.
        for (int i = 0; i < halvings; ++i) {
            strip = strip.halved();
        }
        image.pixels.insert(image.pixels.end(), strip.pixels.begin(), strip.pixels.end());
    }
    return image;
}

Image Image::loadPng(const std::string& path, int halvings) {
    // A file that fails to load gives a null surface and so an empty image.
    return fromSurface(IMG_Load(path.c_str()), halvings);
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
            // The cast stops bytes above 127 from being sign-extended. 0, 0, 1, 44 make 300.
            number = number << 8 | static_cast<std::uint8_t>(header[offset + i]);
        }
        return static_cast<float>(number);
    };
    // 8 bytes of signature, 4 of length and 4 of name come before the width.
    return Size{numberAt(16), numberAt(20)};
}

// An odd last row or column is dropped: 5 by 3 becomes 2 by 1.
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
    const Surface surface = surfaceOver(*this);
    // Even pixels that do not compress at all fit in this.
    std::string encoded(pixels.size() * (kPixelBytes + 1) + 1024, '\0');
    const Handle<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())));
    // Encoding goes to memory first, so a failure here leaves an existing file untouched.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        return false;
    }
    // The stream's position is the number of bytes written; the rest of the buffer is cut off.
    encoded.resize(SDL_RWtell(stream.get()));
    return files::writeAtomically(path, encoded);
}

}  // namespace engine
