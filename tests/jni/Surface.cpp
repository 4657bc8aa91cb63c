// The native side of Surface.java.
#include <array>
#include <vector>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;

// The surfaceless platform needs no window system. EGL returns the same handle for the same
// arguments, so asking again in each function is enough.
EGLDisplay display() {
    return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

EGLConfig config() {
    constexpr std::array kWanted = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    // Stays null when no configuration fits. The wanted attributes are fixed, so a later surface
    // gets a configuration that suits the context made earlier.
    EGLConfig found = nullptr;
    EGLint count = 0;
    eglChooseConfig(display(), kWanted.data(), &found, 1, &count);
    return found;
}

jboolean makeCurrentOnNewSurface(EGLContext context) {
    constexpr std::array kSize = {EGL_WIDTH, kWidth, EGL_HEIGHT, kHeight, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display(), config(), kSize.data());
    return static_cast<jboolean>(context && eglMakeCurrent(display(), surface, surface, context));
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_tessarine_test_Surface_createWithNewContext(JNIEnv* /*env*/,
                                                                            jclass /*type*/) {
    constexpr std::array kVersion = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // The display has to be initialised before a configuration can be chosen or a context created.
    eglInitialize(display(), nullptr, nullptr);
    return makeCurrentOnNewSurface(eglCreateContext(display(), config(), EGL_NO_CONTEXT, kVersion.data()));
}

// Only the surface changes here, so textures and other objects of the current context survive.
// Without a current context the result is false.
JNIEXPORT jboolean JNICALL Java_tessarine_test_Surface_createOnSameContext(JNIEnv* /*env*/, jclass /*type*/) {
    return makeCurrentOnNewSurface(eglGetCurrentContext());
}

JNIEXPORT jintArray JNICALL Java_tessarine_test_Surface_swap(JNIEnv* env, jclass /*type*/) {
    constexpr jsize kCount = kWidth * kHeight;
    std::vector<jint> pixels(kCount);
    // One jint takes the four bytes of a pixel, red first in memory, and the rows run from the
    // bottom up.
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The clear must follow the read. A next frame that draws nothing then comes out as
    // transparent black instead of repeating the old picture.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    jintArray shown = env->NewIntArray(kCount);
    env->SetIntArrayRegion(shown, 0, kCount, pixels.data());
    return shown;
}
}
