/*
 * Hands out pictures by file name and shares each one among its users. Opening a picture reads
 * only its size, and the pixels are decoded each time its loader is called.
 */
#include "engine/graphics/Texture.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/NeverDestroyed.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

TexturePtr openPicture(const std::string& fileName) {
    const auto path = files::findAsset(fileName);
    const auto size = path ? Image::pngSize(*path) : std::nullopt;
    if (!size) {
        logOnce("Missing picture: " + fileName);
        return nullptr;
    }
    return std::make_shared<Texture>(
        Texture{fileName, *size, [file = *path](int level) { return Image::loadPng(file, level); }});
}

}  // namespace

TexturePtr Texture::named(const std::string& fileName) {
    static auto& pictures = neverDestroyed<std::map<std::string, TexturePtr>>();
    // The map owns a share, so a picture stays once opened. A null entry is looked up again on the
    // next call.
    TexturePtr& picture = pictures[fileName];
    if (!picture) {
        picture = openPicture(fileName);
    }
    return picture;
}

const TexturePtr& Texture::white() {
    // The level is ignored, as one texel cannot shrink.
    constexpr auto kLoadTexel = [](int /*mipmapLevel*/) { return Image{1, 1, {{255, 255, 255, 255}}}; };
    static const auto& texel =
        neverDestroyed<TexturePtr>(std::make_shared<Texture>(Texture{"", {1, 1}, kLoadTexel}));
    return texel;
}

}  // namespace engine
