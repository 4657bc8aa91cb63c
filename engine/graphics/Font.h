// One TrueType face, measuring and rendering single lines. Sizes are the em in whole pixels.
#pragma once

#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

class Font {
public:
    // The asset of that name, with or without ".ttf". A missing one is logged once and the asset
    // "default-font.ttf" stands in; without that either, every text is empty.
    static Font& named(const std::string& name);

    explicit Font(const std::string& path);
    ~Font();

    float lineHeight(int pixelSize);
    Size measure(const std::string& line, int pixelSize);

    // The line in white. Null when there is nothing to show.
    TexturePtr render(const std::string& line, int pixelSize);

private:
    struct Face;

    // False without a face.
    bool selectSize(int pixelSize);

    std::unique_ptr<Face> m_face;
    int m_pixelSize = 0;
};

}  // namespace engine
