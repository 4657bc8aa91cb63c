// Calls to the Facebook plug-in classes on the Java side. The plug-ins answer through the native entry
// points in jni/. Each `index` is the plug-in's to interpret.
#pragma once

#include <optional>
#include <string>

namespace tessarine {

class FacebookInterface {
public:
    static void login(int index, const char* scope);
    static void logout(int index);

    // None when the method is missing or returns null.
    static std::optional<std::string> getStatus(int index);

    static void pickFriend(int index);

    // If any of the texts is null, all five go as null.
    static void postStatus(int index, const char* name, const char* caption, const char* description,
                           const char* link, const char* picture);

    static void sendRequests(int index);
};

}  // namespace tessarine
