/*
 * Creates sprites from a named picture or from the plain white texture, and draws the texture
 * stretched over the node's size.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Canvas.h"

namespace engine {

Sprite* Sprite::create(const std::string& fileName) {
    return engine::create<Sprite>(pictureNamed(fileName));
}

Sprite* Sprite::createPlain(Size size) {
    auto* sprite = engine::create<Sprite>(Texture::white());
    // The constructor has taken the white texture's own size, so the wanted one has to be set
    // afterwards.
    sprite->setSize(size);
    return sprite;
}

Sprite::Sprite(TexturePtr texture) : m_texture(std::move(texture)) {
    setAnchor({0.5, 0.5});
    setSize(m_texture ? m_texture->size : Size{});
}

TexturePtr Sprite::pictureNamed(const std::string& fileName) {
    return fileName.empty() ? nullptr : Texture::named(fileName);
}

void Sprite::draw(Canvas& canvas) {
    canvas.picture(m_texture, {{}, size()});
}

}  // namespace engine
