/*
 * Routes each Facebook request to the plug-in class that handles it, as a static Java call with
 * the index as first argument. Only the status query returns something; the other calls hand
 * nothing back.
 */
#include "Classes/platform/FacebookInterface.h"

#include "engine/java/Java.h"

namespace tessarine {

using engine::java::callStatic;

constexpr const char* FBJavaClassName = "org/corvel/fbtutorial/FacebookConnectPlugin";
// Login shares its class with logout and getStatus, while friends, posts and requests have their
// own.
constexpr const char* FBJavaLoginClassName = FBJavaClassName;
constexpr const char* FBJavaFriendClassName = "org/corvel/fbtutorial/FacebookPickFriendPlugin";
constexpr const char* FBJavaPostClassName = "org/corvel/fbtutorial/FacebookPostPlugin";
constexpr const char* FBJavaSendRequestsClassName = "org/corvel/fbtutorial/FacebookSendRequestsPlugin";

void FacebookInterface::login(int index, const char* scope) {
    callStatic({FBJavaLoginClassName, "login", "(ILjava/lang/String;)V"}, {index, scope});
}

void FacebookInterface::logout(int index) {
    callStatic({FBJavaClassName, "logout", "(I)V"}, {index});
}

std::optional<std::string> FacebookInterface::getStatus(int index) {
    // The signature ends in a string type instead of V, and the optional result is passed on as it
    // comes.
    return callStatic({FBJavaClassName, "getStatus", "(I)Ljava/lang/String;"}, {index});
}

void FacebookInterface::pickFriend(int index) {
    callStatic({FBJavaFriendClassName, "pickFriend", "(I)V"}, {index});
}

void FacebookInterface::postStatus(int index, const char* name, const char* caption, const char* description,
                                   const char* link, const char* picture) {
    // The Java side thus gets either five texts or five nulls, never a mixture.
    if (!name || !caption || !description || !link || !picture) {
        name = caption = description = link = picture = nullptr;
    }
    // The five texts have the same type, so two in the wrong order would still match the
    // signature; keep them in this order.
    callStatic(
        {FBJavaPostClassName, "postStatus",
         "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {index, name, caption, description, link, picture});
}

void FacebookInterface::sendRequests(int index) {
    callStatic({FBJavaSendRequestsClassName, "sendRequests", "(I)V"}, {index});
}

}  // namespace tessarine
