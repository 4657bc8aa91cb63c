// A picture or a plain rectangle, anchored at its centre and tinted by the node's colour and opacity.
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/SceneNode.h"

namespace engine {

class Sprite : public SceneNode {
public:
    // An empty name or a missing file gives an empty sprite.
    static Sprite* create(const std::string& fileName);

    // A rectangle without a texture.
    static Sprite* createPlain(Size size);

    explicit Sprite(TexturePtr texture);

    std::string pictureName() const { return m_texture ? m_texture->name : ""; }

    // Stretches the picture to the size.
    using SceneNode::setSize;

protected:
    static TexturePtr pictureNamed(const std::string& fileName);

    const TexturePtr& texture() const { return m_texture; }
    void draw(Canvas& canvas) override;

private:
    TexturePtr m_texture;
};

}  // namespace engine
