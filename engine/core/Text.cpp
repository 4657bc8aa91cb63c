/*
 * Turns printf patterns into strings, text into integers held within int's range, and a delimited
 * text into views. The variadic format gathers its arguments and leaves the work to formatList.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    char* buffer = nullptr;
    // After a failure the buffer's value is undefined, so it is neither read nor freed.
    if (vasprintf(&buffer, pattern, arguments) < 0) {
        return {};
    }
    std::string text(buffer);
    std::free(buffer);
    return text;
}

int parseInt(std::string_view text) {
    // strtoll needs a terminated text, which a view does not promise, hence the copy.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    // 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

// The pieces point into the caller's characters, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace engine
