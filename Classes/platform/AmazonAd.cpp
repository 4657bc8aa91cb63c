/*
 * Passes both requests to static Java methods that take nothing and return nothing, which JNI
 * writes as "()V".
 */
#include "Classes/platform/AmazonAd.h"

#include "engine/java/Java.h"

namespace tessarine {

using engine::java::callStatic;

constexpr const char* AmazonAdJavaClassName = "com/social/Amazon/AmazonAd";

void AmazonAd_showAdJNI() {
    callStatic({AmazonAdJavaClassName, "showAd", "()V"});
}

void AmazonAd_hideAdJNI() {
    callStatic({AmazonAdJavaClassName, "hideAd", "()V"});
}

}  // namespace tessarine
