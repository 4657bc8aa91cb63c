// The native methods that the Facebook plug-ins and the notification service call back, on the game's thread.
#include <jni.h>

#include "Classes/AlertBuyHint.h"
#include "Classes/GameLayer.h"
#include "Classes/GameLayerFree.h"
#include "Classes/GameScene.h"
#include "Classes/GameSceneFree.h"
#include "Classes/platform/FacebookInterface.h"

namespace {

void onConnectCallback(jint index) {
    constexpr jint kLoggedInToInvite = 2;
    constexpr int kInviteRequest = 5;
    if (index == kLoggedInToInvite) {
        tessarine::FacebookInterface::sendRequests(kInviteRequest);
    }
}

// A reward that arrives after the player has left that kind of scene is dropped.
template <class Scene>
void rewardInvite() {
    if (!Scene::sharedLayer()) {
        return;
    }
    if (auto* popUp = Scene::alertBuyHint()) {
        popUp->setVisible(false);
    }
    if (auto* layer = Scene::gameLayer()) {
        layer->addHints(1);
    }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_corvel_fbtutorial_FacebookConnectPlugin_nativeCallback(JNIEnv* /*env*/,
                                                                                       jobject /*caller*/,
                                                                                       jint index,
                                                                                       jstring /*params*/) {
    onConnectCallback(index);
}

JNIEXPORT void JNICALL Java_org_corvel_fbtutorial_FacebookConnectPlugin_nativeCallbackFree(
    JNIEnv* /*env*/, jobject /*caller*/, jint index, jstring /*params*/) {
    onConnectCallback(index);
}

JNIEXPORT void JNICALL Java_org_corvel_fbtutorial_FacebookSendRequestsPlugin_nativeCallback(
    JNIEnv* /*env*/, jobject /*caller*/, jint /*index*/) {
    rewardInvite<tessarine::GameScene>();
}

JNIEXPORT void JNICALL Java_org_corvel_fbtutorial_FacebookSendRequestsPlugin_nativeCallbackFree(
    JNIEnv* /*env*/, jobject /*caller*/, jint /*index*/) {
    rewardInvite<tessarine::GameSceneFree>();
}

JNIEXPORT void JNICALL Java_com_vorlane_lumenfold_service_NotifyService_returnHints(JNIEnv* /*env*/,
                                                                                    jobject /*caller*/,
                                                                                    jstring /*text*/) {}
}
