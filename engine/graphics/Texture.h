// A picture as the tree sees it: a size and a way to get the pixels. Only the renderer asks for the pixels,
// when the picture is first shown at a size and again after a lost GL context, so none are kept in memory.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Image.h"

namespace engine {

struct Texture;
using TexturePtr = std::shared_ptr<const Texture>;

struct Texture {
    std::string name;
    Size size;
    std::function<Image(int mipmapLevel)> loadPixels;

    // The PNG asset of that name, shared by all its users. Null when it is missing, which is logged once.
    static TexturePtr named(const std::string& fileName);

    // One white texel, for plain shapes.
    static const TexturePtr& white();
};

}  // namespace engine
