#include "engine/core/Notifications.h"

#include <map>

namespace engine::notifications {
namespace {

std::multimap<std::string, std::function<void()>>& observers() {
    static std::multimap<std::string, std::function<void()>> byName;
    return byName;
}

}  // namespace

void observe(const std::string& name, std::function<void()> observer) {
    observers().emplace(name, std::move(observer));
}

void post(const std::string& name) {
    for (const auto& [observedName, observer] : observers()) {
        if (observedName == name) {
            observer();
        }
    }
}

}  // namespace engine::notifications
