/*
 * Forwards each call to a static method of the activity class, given by name and JNI signature.
 * Every signature ends in V, so no result comes back. A signature has to match the Java method
 * exactly, so a changed parameter must be changed on both sides.
 */
#include "Classes/platform/AppActivity.h"

#include "engine/java/Java.h"

namespace tessarine {

using engine::java::callStatic;

void loadInterstitialAd() {
    callStatic({AppJavaClassName, "loadInterstitialAd", "()V"});
}

void shareviafacebook() {
    // JNI tells upper from lower case, so this name must keep its capitals although the C++
    // function has none.
    callStatic({AppJavaClassName, "ShareViaFacebook", "()V"});
}

void shareviatwitter() {
    callStatic({AppJavaClassName, "ShareViaTwitter", "()V"});
}

void fblogin() {
    callStatic({AppJavaClassName, "FbLogin", "()V"});
}

void opendURL() {
    callStatic({AppJavaClassName, "openMoreAppUrl", "()V"});
}

void logGA(const char* eventName) {
    callStatic({AppJavaClassName, "logGA", "(Ljava/lang/String;)V"}, {eventName});
}

void logLevel(const char* level) {
    callStatic({AppJavaClassName, "logLevel", "(Ljava/lang/String;)V"}, {level});
}

void finishApp() {
    callStatic({AppJavaClassName, "finishApp", "()V"});
}

void gameServicesSignIn() {
    callStatic({AppJavaClassName, "gameServicesSignIn", "()V"});
}

void showLeaderboards() {
    callStatic({AppJavaClassName, "showLeaderboards", "()V"});
}

void updateTopScoreLeaderboard(int starTotal) {
    callStatic({AppJavaClassName, "updateTopScoreLeaderboard", "(I)V"}, {starTotal});
}

}  // namespace tessarine
