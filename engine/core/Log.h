// The engine log: one line a message, on standard error unless a sink is set.
#pragma once

#include <functional>
#include <string>

namespace engine {

[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

// Logs the line the first time it is given and never again.
void logOnce(const std::string& line);

// The engine's assert. It only logs, and returns the condition so that the caller can back out.
inline bool check(bool condition, const char* message) {
    if (!condition) {
        log("Assert failed: %s", message);
    }
    return condition;
}

// An empty sink stands for standard error. A new sink has seen nothing, so logOnce starts afresh.
void setLogSink(std::function<void(const std::string& line)> sink);

}  // namespace engine
