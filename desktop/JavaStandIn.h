// The desktop has no Java side. This stands in for one method only, "finishApp", which closes the game;
// every other call is logged and does nothing.
#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/java/Java.h"
#include "engine/scene/Director.h"

namespace desktop {

class JavaStandIn final : public engine::java::Caller {
public:
    engine::java::Result callStatic(const engine::java::Method& method,
                                    const engine::java::Arguments& /*arguments*/) override {
        if (std::string_view(method.name) == "finishApp") {
            engine::Director::instance().end();
        } else {
            engine::log("No Java side on the desktop: %s.%s does nothing", method.classPath, method.name);
        }
        return std::nullopt;
    }
};

}  // namespace desktop
