/*
 * Converts text both ways by calling java.lang.String with an explicit UTF-8 charset: its byte
 * array constructor in one direction, getBytes in the other. Both functions first get the class,
 * method and charset name from findStringMethod and need to test only the charset, which is set
 * last. An exception raised on the way is not cleared but stays pending for the caller.
 */
#include "jni/JavaText.h"

#include <cstring>

namespace jni {
namespace {

struct StringMethod {
    jclass type = nullptr;
    jmethodID id = nullptr;
    jstring utf8 = nullptr;  // the charset argument; null when the lookup failed
};

StringMethod findStringMethod(JNIEnv* env, const char* name, const char* signature) {
    StringMethod method;
    // Each step runs only if the one before it succeeded, because few JNI calls are allowed while
    // an exception is pending.
    method.type = env->ExceptionCheck() ? nullptr : env->FindClass("java/lang/String");
    method.id = method.type ? env->GetMethodID(method.type, name, signature) : nullptr;
    method.utf8 = method.id ? env->NewStringUTF("UTF-8") : nullptr;
    return method;
}

}  // namespace

jstring toJavaString(JNIEnv* env, const char* text) {
    const StringMethod constructor = findStringMethod(env, "<init>", "([BLjava/lang/String;)V");
    if (!text || !constructor.utf8) {
        return nullptr;
    }
    // Counted in bytes, not characters, and without the final zero, which must not end up in the
    // Java string.
    const auto length = static_cast<jsize>(std::strlen(text));
    jbyteArray bytes = env->NewByteArray(length);
    if (!bytes) {
        return nullptr;
    }
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text));
    return static_cast<jstring>(env->NewObject(constructor.type, constructor.id, bytes, constructor.utf8));
}

std::optional<std::string> toNativeText(JNIEnv* env, jstring text) {
    const StringMethod getBytes = findStringMethod(env, "getBytes", "(Ljava/lang/String;)[B");
    if (!text || !getBytes.utf8) {
        return std::nullopt;
    }
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes.id, getBytes.utf8));
    // Tested before the array is touched, since a call that threw returns nothing usable.
    if (env->ExceptionCheck()) {
        return std::nullopt;
    }
    std::string result(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                            reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace jni
