/*
 * Formats each message into one line and hands it to the sink, or to standard error without one.
 * logOnce() goes through log() too, after checking the lines it has already seen.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>

#include "engine/core/NeverDestroyed.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

struct LogState {
    std::function<void(const std::string&)> sink;
    std::set<std::string> loggedOnce;
};

LogState& state() {
    static auto& instance = neverDestroyed<LogState>();
    return instance;
}

}  // namespace

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string line = formatList(pattern, arguments);
    va_end(arguments);

    // Both outlets take a line without its ending, so one trailing newline is dropped.
    if (line.ends_with('\n')) {
        line.pop_back();
    }
    if (state().sink) {
        state().sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void logOnce(const std::string& line) {
    if (state().loggedOnce.insert(line).second) {
        // The line is passed as an argument, since a percent sign in it would otherwise be read as
        // a format.
        log("%s", line.c_str());
    }
}

void setLogSink(std::function<void(const std::string&)> sink) {
    state() = {.sink = std::move(sink), .loggedOnce = {}};
}

}  // namespace engine
