// Named announcements to whoever cares to listen, for the life of the process.
#pragma once

#include <functional>
#include <string>

namespace engine::notifications {

void observe(const std::string& name, std::function<void()> observer);
void post(const std::string& name);

}  // namespace engine::notifications
