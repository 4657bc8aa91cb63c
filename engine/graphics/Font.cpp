/*
 * Opens TrueType faces through SDL_ttf, keeps one Font per requested name, and measures and
 * rasterises lines with it. A face holds one size at a time, so the methods go through selectSize
 * before they use it. render itself just measures; the pixels come from the function that it
 * stores in the texture.
 */
#include "engine/graphics/Font.h"

#include <map>
#include <utility>

#include <SDL_ttf.h>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/NeverDestroyed.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

std::string findFontFile(const std::string& name) {
    for (const std::string& candidate : {name, name + ".ttf"}) {
        if (const auto path = files::findAsset(candidate)) {
            return *path;
        }
    }
    logOnce("Missing font: " + name);
    return files::findAsset("default-font.ttf").value_or("");
}

}  // namespace

struct Font::Face {
    Handle<TTF_Font, TTF_CloseFont> font;
};

Font& Font::named(const std::string& name) {
    static auto& fonts = neverDestroyed<std::map<std::string, Font>>();
    if (const auto known = fonts.find(name); known != fonts.end()) {
        return known->second;
    }
    // Built inside the map, because a Font can be neither copied nor moved. Map nodes stay where
    // they are, so references given out earlier remain valid.
    return fonts.try_emplace(name, findFontFile(name)).first->second;
}

Font::Font(const std::string& path) : m_face(std::make_unique<Face>()) {
    if (TTF_Init() == 0) {
        // The 1 merely opens the face. m_pixelSize starts at 0, so the first selectSize that
        // succeeds sets the size.
        m_face->font.reset(TTF_OpenFont(path.c_str(), 1));
    }
    if (m_face->font) {
        TTF_SetFontHinting(m_face->font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    } else {
        log("Cannot open the font \"%s\": %s", path.c_str(), TTF_GetError());
    }
}

// Defined here, where Face is complete, as unique_ptr needs in order to delete it.
Font::~Font() = default;

bool Font::selectSize(int pixelSize) {
    if (!m_face->font || pixelSize < 1) {
        return false;
    }
    // Changing the size empties the face's glyph cache.
    if (std::exchange(m_pixelSize, pixelSize) != pixelSize) {
        TTF_SetFontSize(m_face->font.get(), pixelSize);
    }
    return true;
}

float Font::lineHeight(int pixelSize) {
    return selectSize(pixelSize) ? static_cast<float>(TTF_FontHeight(m_face->font.get())) : 0;
}

Size Font::measure(const std::string& line, int pixelSize) {
    int width = 0;
    int height = 0;
    // Without a face both stay 0, which render takes as nothing to show.
    if (selectSize(pixelSize)) {
        TTF_SizeUTF8(m_face->font.get(), line.c_str(), &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

TexturePtr Font::render(const std::string& line, int pixelSize) {
    const Size size = measure(line, pixelSize);
    if (size.width == 0) {
        return nullptr;
    }
    // Holds the line by value but the Font by pointer, so the Font must outlive this function. The
    // size is selected again because other texts may have changed it since.
    const auto rasterise = [this, line, pixelSize](int level) {
        selectSize(pixelSize);
        return Image::fromSurface(
            TTF_RenderUTF8_Blended(m_face->font.get(), line.c_str(), {255, 255, 255, 255}), level);
    };
    return std::make_shared<Texture>(Texture{line, size, rasterise});
}

}  // namespace engine
