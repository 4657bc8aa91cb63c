// A shared map from texts to objects, in key order.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Dictionary final : public Object {
public:
    // Null when the key is missing or its value is not a T.
    template <class T = Object>
    T* get(std::string_view key) const {
        const auto entry = m_entries.find(key);
        return entry == m_entries.end() ? nullptr : dynamic_cast<T*>(entry->second.get());
    }

    // Empty when the key is missing or its value is not a String.
    std::string text(std::string_view key) const;

    void set(std::string key, Ref<Object> value);
    void setText(std::string key, std::string text);

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // Copies nested dictionaries and arrays too. Other values are immutable and stay shared.
    Ref<Dictionary> deepCopy() const;

private:
    std::map<std::string, Ref<Object>, std::less<>> m_entries;
};

}  // namespace engine
