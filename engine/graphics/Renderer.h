// Submits draw lists to OpenGL ES 2. Nothing else in the engine touches GL. The host's context must be
// current for the renderer's whole life.
#pragma once

#include <memory>

#include "engine/graphics/DrawList.h"

namespace engine {

class Renderer {
public:
    static bool isContextCurrent();

    Renderer();
    ~Renderer();

    // Shows the list, laid out in `window` points, on white within `viewport` (surface pixels, y up).
    void draw(const DrawList& list, Size window, const Rect& viewport);

    // The same frame at one pixel a point, rendered to a texture. Empty on failure.
    Image capture(const DrawList& list, Size window);

    // What the surface shows in `area`.
    static Image readSurface(const Rect& area);

    // Forgets the objects of a context that is gone and builds the shaders and the vertex buffer in the
    // current one. Textures load again as they are drawn.
    void recoverFromLostContext();

private:
    struct Resources;

    void bind(const TexturePtr& texture, int mipmapLevel);

    std::unique_ptr<Resources> m_resources;
};

}  // namespace engine
