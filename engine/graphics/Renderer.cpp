/*
 * Turns a draw list into GL calls. The vertices of a frame go into one buffer in a single upload,
 * and each batch then draws its own run of them with its picture bound. A picture's texture is
 * made when a batch first needs it at some level, and is dropped once the picture has no owners
 * left. Capturing sends the same drawing to a texture behind a framebuffer and reads it back, so
 * both paths share their state and shaders. Helpers pass results on through what they leave bound,
 * so the order of calls matters.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

#include "engine/core/Log.h"
#include "engine/graphics/GLObject.h"

namespace engine {
namespace {

// Maps points to clip space, from 0..window to -1..1. In a window 800 wide, x = 200 becomes 200 /
// 800 * 2 - 1 = -0.5. The viewport then stretches that over the surface, so the shader needs no
// pixel sizes.
constexpr const char* kVertexShader = R"(
    uniform vec2 window;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 vTexel;
    varying vec4 vColor;
    void main() {
        vTexel = texel;
        vColor = color;
        gl_Position = vec4(position / window * 2.0 - 1.0, 0.0, 1.0);
    })";

// High precision is optional in ES 2 fragment shaders, hence the fallback. The product is blended
// as premultiplied, so the vertex colour has to be premultiplied like the texels.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 vTexel;
    varying vec4 vColor;
    void main() {
        gl_FragColor = texture2D(picture, vTexel) * vColor;
    })";

struct Attribute {
    const char* name;
    GLint components;
    GLenum type;
    std::size_t offset;
};

// An entry's place here is its attribute location, both when the program is linked and when the
// vertices are set up. The names must match those in the vertex shader.
constexpr std::array<Attribute, 3> kAttributes = {{
    {.name = "position", .components = 2, .type = GL_FLOAT, .offset = offsetof(Vertex, position)},
    {.name = "texel", .components = 2, .type = GL_FLOAT, .offset = offsetof(Vertex, texel)},
    {.name = "color", .components = 4, .type = GL_UNSIGNED_BYTE, .offset = offsetof(Vertex, color)},
}};

constexpr float kLetterboxGrey = 0.12F;

// Cuts fractions off towards zero, each value by itself: a left edge of 10.7 becomes 10.
struct PixelRect {
    explicit PixelRect(const Rect& rect)
        : x(static_cast<int>(rect.left())),
          y(static_cast<int>(rect.bottom())),
          width(static_cast<int>(rect.size.width)),
          height(static_cast<int>(rect.size.height)) {}

    int x;
    int y;
    int width;
    int height;
};

// The smallest level that still has a texel for every pixel.
int mipmapLevelFor(float pixelsPerTexel) {
    constexpr float kSmallestLevel = 8;
    // At 0.3 pixels per texel, -log2 gives 1.74, cut to level 1, whose texels each cover 0.6
    // pixels. Enlarged pictures give a negative number and stay at level 0, and a zoom of zero
    // gives infinity, which the clamp turns into 8.
    return static_cast<int>(std::clamp(-std::log2(pixelsPerTexel), 0.0F, kSmallestLevel));
}

void attachShader(GLuint program, GLenum type, const char* source) {
    // GL only marks an attached shader for deletion and keeps it as long as the program needs it,
    // so the handle may go at the end of this function.
    const GLObject shader(glCreateShader(type), [](GLsizei, const GLuint* name) { glDeleteShader(*name); });
    glShaderSource(shader.name(), 1, &source, nullptr);
    glCompileShader(shader.name());
    glAttachShader(program, shader.name());
}

GLObject linkProgram() {
    GLObject program(glCreateProgram(), [](GLsizei, const GLuint* name) { glDeleteProgram(*name); });
    attachShader(program.name(), GL_VERTEX_SHADER, kVertexShader);
    attachShader(program.name(), GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they must be bound before it.
    for (GLuint index = 0; index < kAttributes.size(); ++index) {
        glBindAttribLocation(program.name(), index, kAttributes[index].name);
    }
    glLinkProgram(program.name());

    // A shader that did not compile makes the link fail too, so this one status covers both steps.
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &linked);
    check(linked == GL_TRUE, "the shaders did not link");
    return program;
}

// Leaves the new texture bound. Null pixels leave its contents undefined.
GLObject makeTexture(int width, int height, const Pixel* pixels) {
    GLObject texture(glGenTextures, glDeleteTextures);
    glBindTexture(GL_TEXTURE_2D, texture.name());
    // ES 2 samples a texture whose sides are not powers of two only with clamped edges and a
    // filter without mipmaps. The default minifying filter expects a full mipmap chain and would
    // give black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// Deleting the framebuffer binds the surface again.
GLObject bindFramebufferOn(const GLObject& texture) {
    // The texture must outlive the framebuffer, so callers declare it first and it is destroyed
    // last.
    GLObject framebuffer(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    return framebuffer;
}

Image readFramebuffer(int width, int height) {
    // The wide type keeps the products below from being worked out in int.
    const std::ptrdiff_t rowLength = width;
    Image image{width, height, std::vector<Pixel>(rowLength * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // GL hands out the bottom row first.
    const auto row = [&](int y) { return image.pixels.begin() + y * rowLength; };
    // With five rows, 0 swaps with 4 and 1 with 3, and the middle row stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    }
    return image;
}

void clearToWhite(const PixelRect& viewport) {
    // Clearing obeys the scissor, which the last frame may have left on. With bars, the whole
    // surface turns grey first and the scissor then limits the white to the viewport.
    glDisable(GL_SCISSOR_TEST);
    if (viewport.x > 0 || viewport.y > 0) {
        glClearColor(kLetterboxGrey, kLetterboxGrey, kLetterboxGrey, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    }
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The vertex buffer must already be bound, since the attribute offsets refer to the buffer bound
// at that moment.
void uploadVertices(const std::vector<Vertex>& vertices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    for (GLuint index = 0; index < kAttributes.size(); ++index) {
        const Attribute& attribute = kAttributes[index];
        glEnableVertexAttribArray(index);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers.
        const auto* offset = reinterpret_cast<const void*>(attribute.offset);
        // Normalising turns colour bytes 0..255 into 0..1 and has no effect on the floats.
        glVertexAttribPointer(index, attribute.components, attribute.type, GL_TRUE, sizeof(Vertex), offset);
    }
}

}  // namespace

// The initialisers build the program and the buffer, so a context must be current when this is
// constructed. Textures are ordered by ownership, which stays the same after a picture has died,
// so expired keys keep their place in the map.
struct Renderer::Resources {
    GLObject program = linkProgram();
    GLObject vertexBuffer{glGenBuffers, glDeleteBuffers};

    // Each picture's mipmaps by level. Most pictures are only ever shown at one size, so a level is made
    // when it is first drawn, as a texture of its own; the full-size one often never is.
    std::map<std::weak_ptr<const Texture>, std::map<int, GLObject>, std::owner_less<>> textures;
};

bool Renderer::isContextCurrent() {
    // Relies on the GL version being null while no context is current.
    return glGetString(GL_VERSION) != nullptr;
}

Renderer::Renderer() : m_resources(std::make_unique<Resources>()) {}

// Defined here because the unique_ptr can only delete Resources where the type is complete.
Renderer::~Renderer() = default;

void Renderer::recoverFromLostContext() {
    // The old names mean nothing in the new context, where deleting them could hit new objects
    // with the same numbers. They must be given up before the assignment below destroys the old
    // Resources.
    m_resources->program.abandon();
    m_resources->vertexBuffer.abandon();
    for (auto& [texture, levels] : m_resources->textures) {
        for (auto& [level, object] : levels) {
            object.abandon();
        }
    }
    m_resources = std::make_unique<Resources>();
}

void Renderer::bind(const TexturePtr& texture, int mipmapLevel) {
    auto& levels = m_resources->textures[texture];
    if (const auto loaded = levels.find(mipmapLevel); loaded != levels.end()) {
        glBindTexture(GL_TEXTURE_2D, loaded->second.name());
        return;
    }
    Image image = texture->loadPixels(mipmapLevel);
    if (image.empty()) {
        logOnce("Missing picture: " + texture->name + " cannot be decoded");
        // A transparent pixel stands in and is kept like any other level, so decoding is not tried
        // again every frame.
        image = {1, 1, {Pixel{}}};
    }
    // The new texture stays bound, so either way out of here leaves the picture ready to draw.
    levels.emplace(mipmapLevel, makeTexture(image.width, image.height, image.pixels.data()));
}

void Renderer::draw(const DrawList& list, Size window, const Rect& viewport) {
    std::erase_if(m_resources->textures, [](const auto& entry) { return entry.first.expired(); });

    // All state is set for every frame, so a new context needs no defaults.
    const PixelRect area(viewport);
    clearToWhite(area);
    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_BLEND);
    // Premultiplied colour is added as it is. Half-transparent red (128, 0, 0, 128) on white gives
    // about (255, 127, 127).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_resources->program.name());
    glUniform2f(glGetUniformLocation(m_resources->program.name(), "window"), window.width, window.height);
    glBindBuffer(GL_ARRAY_BUFFER, m_resources->vertexBuffer.name());
    uploadVertices(list.vertices());

    GLint first = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        // The batch's zoom is in points, so it is scaled by surface pixels per point. A zoom of
        // 0.25 in an 800 point window on 1600 pixels gives 0.5, which is level 1.
        bind(batch.texture, mipmapLevelFor(batch.zoom * viewport.size.width / window.width));
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        // Batches lie in the buffer one after another: after counts of 6 and 12, the third starts
        // at vertex 18.
        first += batch.vertexCount;
    }
    // Where no swap follows, as off screen, the driver would queue frames and their buffers without end.
    glFlush();
}

Image Renderer::capture(const DrawList& list, Size window) {
    // A texture has no multisampling in ES 2, so edges are smoothed by drawing at twice the size.
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    // With a limit of 4096, a longer side of 1500 is doubled to 3000, while 2500 would need 5000
    // and is drawn at its own size.
    const bool supersampled = 2 * std::max(window.width, window.height) <= static_cast<float>(largestTexture);
    const float factor = supersampled ? 2 : 1;
    const Rect area{{}, {window.width * factor, window.height * factor}};

    const PixelRect pixels(area);
    const GLObject target = makeTexture(pixels.width, pixels.height, nullptr);
    const GLObject framebuffer = bindFramebufferOn(target);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        return {};
    }
    draw(list, window, area);
    const Image image = readFramebuffer(pixels.width, pixels.height);
    return supersampled ? image.halved() : image;
}

// By way of a texture, since some drivers hand a direct read one sample of each pixel instead of the mean.
Image Renderer::readSurface(const Rect& area) {
    const PixelRect pixels(area);
    const GLObject copy = makeTexture(1, 1, nullptr);
    // Copies from the surface, so it must come before the framebuffer is bound. It also gives the
    // bound 1 by 1 texture its real size. RGB leaves out the surface's alpha, and the pixels read
    // back opaque.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, pixels.x, pixels.y, pixels.width, pixels.height, 0);
    const GLObject framebuffer = bindFramebufferOn(copy);
    return readFramebuffer(pixels.width, pixels.height);
}

}  // namespace engine
