// The yardstick: a bare SDL2 window of 640x960 with 4x multisampling that blends one full-window texture.
#include <array>
#include <cstdint>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "Measures.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
// Corners in strip order. No buffer is bound, so the attribute pointer reads this array at draw
// time, and it must outlive the frames.
constexpr std::array<GLfloat, 8> kCorners = {0, 0, 1, 0, 0, 1, 1, 1};

void prepareTexturedQuad() {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum type, const char* source) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    // A corner is its own texture coordinate; 2p - 1 stretches 0 to 1 over the clip space from -1
    // to 1.
    attach(GL_VERTEX_SHADER,
           "attribute vec2 p; varying vec2 t; void main() { t = p; gl_Position = vec4(2. * p - 1., 0, 1); }");
    attach(GL_FRAGMENT_SHADER,
           "uniform sampler2D s; varying highp vec2 t; void main() { gl_FragColor = texture2D(s, t); }");
    glLinkProgram(program);
    glUseProgram(program);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glEnableVertexAttribArray(0);

    const std::vector<std::uint32_t> texels(std::size_t{kWidth} * kHeight, 0x80402010);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    // Colours count as already multiplied by their alpha: the result is source + target * (1 -
    // alpha).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    // SDL uses these when it creates the window, so they have to be set before.
    for (const auto& [attribute, value] :
         {std::pair<SDL_GLattr, int>{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
          {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
          {SDL_GL_CONTEXT_MINOR_VERSION, 0},
          {SDL_GL_RED_SIZE, 8},
          {SDL_GL_DEPTH_SIZE, 0},
          {SDL_GL_MULTISAMPLEBUFFERS, 1},
          {SDL_GL_MULTISAMPLESAMPLES, 4}}) {
        SDL_GL_SetAttribute(attribute, value);
    }
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    prepareTexturedQuad();

    const auto drawFrame = [window] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        // Waits for the drawing to finish, so that a timed frame includes it and not just the
        // queuing of commands.
        glFinish();
    };
    drawFrame();
    // Read before the 50 timed frames; as arguments of one call, the two measurements would have
    // no fixed order.
    const double firstFrameAt = benchmark::nowMs();
    benchmark::reportLaunch(firstFrameAt, benchmark::medianMs(50, drawFrame));
    return 0;
}
