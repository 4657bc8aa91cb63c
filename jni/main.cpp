// The hook that the Java runtime calls when it loads the library.
#include "jni/VmCaller.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::java::setCaller(std::make_unique<jni::VmCaller>(vm));
    return jni::kJniVersion;
}
