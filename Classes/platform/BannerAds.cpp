/*
 * Forwards banner requests to static methods of one Java class. Visibility can go as an int, a
 * boolean or a string, each form to its own method and with its value unchanged.
 */
#include "Classes/platform/BannerAds.h"

#include "engine/java/Java.h"

namespace tessarine {

using engine::java::callStatic;

constexpr const char* AdJavaClassName = "com.pellmoor.tessarine.vantry/Vantry";

void showAdmobJNI() {
    callStatic({AdJavaClassName, "showAdmobJNI", "()V"});
}

void hideAdmobJNI() {
    callStatic({AdJavaClassName, "hideAdmobJNI", "()V"});
}

void setAdmobVisibleJNI(int visibility) {
    callStatic({AdJavaClassName, "setAdmobVisibleJNI", "(I)V"}, {visibility});
}

void setVisibleAdmobJNI(bool visible) {
    callStatic({AdJavaClassName, "setVisibleAdmobJNI", "(Z)V"}, {visible});
}

void setAdmobVisibilityJNI(const char* visibility) {
    callStatic({AdJavaClassName, "setAdmobVisibilityJNI", "(Ljava/lang/String;)V"}, {visibility});
}

}  // namespace tessarine
