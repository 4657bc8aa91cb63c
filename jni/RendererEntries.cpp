// The static native methods of com.vorlane.lumenfold.TessarineRenderer, through which a Java host runs the
// game. All are called on the one thread that has the GL context.
#include "Classes/GameApplication.h"
#include "engine/audio/MixerOutput.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "jni/JavaText.h"

using engine::Director;

extern "C" {

// Before the first nativeInit.
JNIEXPORT void JNICALL Java_com_vorlane_lumenfold_TessarineRenderer_nativeSetFolders(JNIEnv* env,
                                                                                     jclass /*type*/,
                                                                                     jstring assetRoot,
                                                                                     jstring writableFolder) {
    const auto assets = jni::toNativeText(env, assetRoot);
    const auto writable = jni::toNativeText(env, writableFolder);
    if (assets && writable) {
        engine::files::setFolders(*assets, *writable);
    }
}

// Each time the GL surface has been created. Without a current context the game runs unseen.
JNIEXPORT void JNICALL Java_com_vorlane_lumenfold_TessarineRenderer_nativeInit(JNIEnv* /*env*/,
                                                                               jclass /*type*/, jint width,
                                                                               jint height) {
    if (!Director::instance().view()) {
        engine::audio::setOutput(engine::audio::makeMixerOutput());
        // A game that the player has quit may have left its renderer behind, with a context long gone.
        engine::GLView::shared().recoverFromLostContext();
    }
    tessarine::GameApplication::initRenderer(width, height);
    if (engine::Renderer::isContextCurrent()) {
        engine::GLView::shared().attachRenderer();
    }
}

// Always draws, even a still or paused game, since a phone's GL view swaps after every call. True when the
// frame is a new one.
JNIEXPORT jboolean JNICALL Java_com_vorlane_lumenfold_TessarineRenderer_nativeFrame(JNIEnv* /*env*/,
                                                                                    jclass /*type*/,
                                                                                    jdouble nowSeconds) {
    const bool isNew = Director::instance().runFrame(nowSeconds);
    if (!isNew) {
        engine::GLView::shared().redraw();
    }
    return static_cast<jboolean>(isNew);
}

// True once the player has quit; the host then closes.
JNIEXPORT jboolean JNICALL Java_com_vorlane_lumenfold_TessarineRenderer_nativeHasEnded(JNIEnv* /*env*/,
                                                                                       jclass /*type*/) {
    return static_cast<jboolean>(Director::instance().hasEnded());
}

// The phase is 0 began, 1 moved, 2 ended or 3 cancelled; the location is in pixels, y down.
JNIEXPORT void JNICALL Java_com_vorlane_lumenfold_TessarineRenderer_nativeTouch(JNIEnv* /*env*/,
                                                                                jclass /*type*/, jint phase,
                                                                                jint finger, jfloat x,
                                                                                jfloat y) {
    Director::instance().handleTouch(static_cast<engine::TouchPhase>(phase), finger, {x, y});
}

JNIEXPORT void JNICALL Java_com_vorlane_lumenfold_TessarineRenderer_nativeBackKey(JNIEnv* /*env*/,
                                                                                  jclass /*type*/) {
    Director::instance().handleBackKey();
}

JNIEXPORT void JNICALL Java_com_vorlane_lumenfold_TessarineRenderer_nativePause(JNIEnv* /*env*/,
                                                                                jclass /*type*/) {
    engine::Application::enterBackground();
}

JNIEXPORT void JNICALL Java_com_vorlane_lumenfold_TessarineRenderer_nativeResume(JNIEnv* /*env*/,
                                                                                 jclass /*type*/) {
    engine::Application::enterForeground();
}
}
