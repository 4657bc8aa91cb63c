/*
 * Passes static Java calls to the caller that was set last, and logs them with an empty result
 * while there is none.
 */
#include "engine/java/Java.h"

#include "engine/core/Log.h"
#include "engine/core/NeverDestroyed.h"
#include "engine/core/Text.h"

namespace engine::java {
namespace {

std::unique_ptr<Caller>& currentCaller() {
    static auto& caller = neverDestroyed<std::unique_ptr<Caller>>();
    return caller;
}

}  // namespace

void setCaller(std::unique_ptr<Caller> caller) {
    // The previous caller is destroyed here, and null goes back to logging only.
    currentCaller() = std::move(caller);
}

Result callStatic(const Method& method, const Arguments& arguments) {
    if (!currentCaller()) {
        reportMissing(method);
        return std::nullopt;
    }
    return currentCaller()->callStatic(method, arguments);
}

void reportMissing(const Method& method) {
    logOnce(format("No Java method %s.%s%s", method.classPath, method.name, method.signature));
}

}  // namespace engine::java
