// Texts between UTF-8 and Java strings. JNI's own conversions speak a variant of UTF-8 and abort on anything
// else, so these go through java.lang.String instead. They leave their local references to the caller's
// frame.
#pragma once

#include <optional>
#include <string>

#include <jni.h>

namespace jni {

// Null for null, and when an exception is pending.
jstring toJavaString(JNIEnv* env, const char* text);
std::optional<std::string> toNativeText(JNIEnv* env, jstring text);

}  // namespace jni
