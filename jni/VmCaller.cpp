/*
 * Looks up a static Java method, converts the engine's arguments to JNI values, calls the method
 * and hands back its text. A LocalFrame is opened before the first lookup, so its destructor
 * releases the references and clears the exception on every return after that. A void method, a
 * null string, a missing method and a thrown exception all come back as an empty result.
 */
#include "jni/VmCaller.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "jni/JavaText.h"

namespace jni {
namespace {

using engine::java::Argument;
using engine::java::Method;

// Frees every local reference made during its life.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : m_env(env), m_isOpen(env->PushLocalFrame(capacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    ~LocalFrame() {
        // Runs even when the frame did not open, because a failed PushLocalFrame leaves an
        // OutOfMemoryError pending.
        m_env->ExceptionClear();
        if (m_isOpen) {
            m_env->PopLocalFrame(nullptr);
        }
    }

    bool isOpen() const { return m_isOpen; }

private:
    JNIEnv* m_env;
    bool m_isOpen;
};

struct ToJava {
    JNIEnv* env;

    jvalue operator()(bool value) const { return {.z = static_cast<jboolean>(value)}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(const char* text) const { return {.l = toJavaString(env, text)}; }
};

jclass findClass(JNIEnv* env, std::string path) {
    // FindClass expects slashes, so some.Class is looked up as some/Class.
    std::ranges::replace(path, '.', '/');
    return env->FindClass(path.c_str());
}

jstring invoke(JNIEnv* env, jclass type, jmethodID id, const Method& method,
               const std::vector<jvalue>& values) {
    // The return type in the signature picks the JNI call. Anything but void is cast to jstring,
    // so the method must return a String or nothing.
    if (!std::string_view(method.signature).ends_with(")V")) {
        return static_cast<jstring>(env->CallStaticObjectMethodA(type, id, values.data()));
    }
    env->CallStaticVoidMethodA(type, id, values.data());
    return nullptr;
}

}  // namespace

engine::java::Result VmCaller::callStatic(const Method& method, const engine::java::Arguments& arguments) {
    JNIEnv* env = nullptr;
    if (!engine::check(m_vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK,
                       "Java is called from a thread of the VM")) {
        return std::nullopt;
    }
    constexpr jint kReferencesPerText = 4;
    const LocalFrame frame(env, kReferencesPerText * static_cast<jint>(arguments.size() + 2));
    jclass type = frame.isOpen() ? findClass(env, method.classPath) : nullptr;
    jmethodID id = type ? env->GetStaticMethodID(type, method.name, method.signature) : nullptr;
    if (!id) {
        engine::java::reportMissing(method);
        return std::nullopt;
    }

    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
    }
    // Making the Java strings can itself throw, and JNI forbids calling a method while an
    // exception is pending.
    jstring result = env->ExceptionCheck() ? nullptr : invoke(env, type, id, method, values);
    if (env->ExceptionCheck()) {
        engine::log("The Java method %s.%s threw an exception", method.classPath, method.name);
        return std::nullopt;
    }
    // The text is built before the frame's destructor runs, so the jstring is still valid here.
    return result ? toNativeText(env, result) : std::nullopt;
}

}  // namespace jni
