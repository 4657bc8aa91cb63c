// An immutable text that containers can hold.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Text.h"

namespace engine {

// Holds one std::string that no member changes after construction, gives out a reference into it,
// and parses it afresh whenever a number is asked for.
class String final : public Object {
public:
    explicit String(std::string text = {}) : m_text(std::move(text)) {}

    static String* create(std::string text) { return autorelease(makeRef<String>(std::move(text))); }

    const std::string& text() const { return m_text; }
    int intValue() const { return parseInt(m_text); }

private:
    std::string m_text;
};

}  // namespace engine
