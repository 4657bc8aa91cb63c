// Calls to static methods of the app's Java side. The host supplies what carries them: a real VM, a
// stand-in, or nothing. A call never fails towards its caller.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::java {

struct Method {
    const char* classPath;
    const char* name;
    const char* signature;  // of a method that returns nothing or a String
};

// A text is UTF-8 and may be null.
using Argument = std::variant<bool, std::int32_t, std::int64_t, const char*>;
using Arguments = std::vector<Argument>;

// The String that a method returned, if it returned one.
using Result = std::optional<std::string>;

class Caller {
public:
    virtual ~Caller() = default;
    virtual Result callStatic(const Method& method, const Arguments& arguments) = 0;
};

void setCaller(std::unique_ptr<Caller> caller);

Result callStatic(const Method& method, const Arguments& arguments = {});

// For a Caller that finds no such class or method. Logs each method once.
void reportMissing(const Method& method);

}  // namespace engine::java
