// Carries the engine's Java calls into a real VM. Whatever happens in a call, it leaves no exception
// pending and no local reference behind.
#pragma once

#include <jni.h>

#include "engine/java/Java.h"

namespace jni {

inline constexpr jint kJniVersion = JNI_VERSION_1_4;

class VmCaller final : public engine::java::Caller {
public:
    explicit VmCaller(JavaVM* vm) : m_vm(vm) {}

    engine::java::Result callStatic(const engine::java::Method& method,
                                    const engine::java::Arguments& arguments) override;

private:
    JavaVM* m_vm;
};

}  // namespace jni
