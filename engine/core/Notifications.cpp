/*
 * Keeps observers by name and calls the matching ones synchronously, within post().
 */
#include "engine/core/Notifications.h"

#include <map>

#include "engine/core/NeverDestroyed.h"

namespace engine::notifications {
namespace {

std::multimap<std::string, std::function<void()>>& observers() {
    static auto& byName = neverDestroyed<std::multimap<std::string, std::function<void()>>>();
    return byName;
}

}  // namespace

void observe(const std::string& name, std::function<void()> observer) {
    observers().emplace(name, std::move(observer));
}

void post(const std::string& name) {
    // Observers of one name run in the order they were added. One may add another meanwhile, since
    // inserting leaves a multimap's iterators valid.
    for (const auto& [observedName, observer] : observers()) {
        if (observedName == name) {
            observer();
        }
    }
}

}  // namespace engine::notifications
