// Formatting, splitting and number conversion that no input can overrun.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments);

// Reads as atoi does, except that a number too large for an int is held at the nearest limit.
int parseInt(std::string_view text);

// The pieces between the separators, empty ones included: always one more than there are separators.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace engine
