// XML property lists with a dictionary at the root. Strings, integers, arrays and dictionaries become the
// engine's objects; any other value is carried through unread.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Dictionary.h"

namespace engine::plist {

// Null for malformed or absurdly nested XML.
Ref<Dictionary> parse(std::string_view xml);
std::string serialise(const Dictionary& root);

// Null when the file cannot be read or parsed.
Ref<Dictionary> readFile(const std::string& path);

// Replaces the file atomically.
bool writeFile(const Dictionary& root, const std::string& path);

}  // namespace engine::plist
