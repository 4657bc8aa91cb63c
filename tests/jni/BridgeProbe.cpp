// Lets the Java tests make the game's outgoing calls, many of which no screen makes.
#include <climits>

#include "Classes/platform/AmazonAd.h"
#include "Classes/platform/AmazonLeaderboardX.h"
#include "Classes/platform/AppActivity.h"
#include "Classes/platform/BannerAds.h"
#include "Classes/platform/FacebookInterface.h"
#include "jni/JavaText.h"

// Calls the functions one after another, mostly with different numbers, so that a mixed-up
// argument can be noticed in Java.
extern "C" JNIEXPORT jstring JNICALL Java_tessarine_test_BridgeTest_callEverything(JNIEnv* env,
                                                                                   jclass /*type*/) {
    using namespace tessarine;
    loadInterstitialAd();
    shareviafacebook();
    opendURL();
    // The accented letter takes two bytes in UTF-8, and the last character lies beyond U+FFFF, so
    // Java holds it as a surrogate pair. JNI's modified UTF-8 writes such a character differently
    // from standard UTF-8.
    logGA("caf\u00e9 \U0001f36c");
    logLevel("7");
    finishApp();
    updateTopScoreLeaderboard(42);
    fblogin();
    shareviatwitter();
    gameServicesSignIn();
    showLeaderboards();
    FacebookInterface::login(1, "login");
    // A null text must get through as well as a real one.
    FacebookInterface::login(0, nullptr);
    FacebookInterface::logout(2);
    FacebookInterface::sendRequests(5);
    FacebookInterface::pickFriend(3);
    FacebookInterface::postStatus(4, "a", "b", "c", "d", "e");
    FacebookInterface::postStatus(4, "a", "b", nullptr, "d", "e");
    showAdmobJNI();
    hideAdmobJNI();
    setAdmobVisibleJNI(8);
    setVisibleAdmobJNI(true);
    setAdmobVisibilityJNI("gone");
    AmazonAd::showBannerAd();
    AmazonAd::hideBannerAd();
    AmazonLeaderboardX::sendScore(-5);
    // The lowest int has no positive counterpart, so a sign change on the way would show.
    AmazonLeaderboardX::sendScores(2, INT_MIN);
    AmazonLeaderboardX::showLeaderboard();

    // Without a status, Java receives null rather than an empty string.
    const auto status = FacebookInterface::getStatus(6);
    return status ? jni::toJavaString(env, status->c_str()) : nullptr;
}
