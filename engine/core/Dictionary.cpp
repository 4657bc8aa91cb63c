/*
 * Stores shared objects under text keys and copies whole trees of them. deepCopy() and copyValue()
 * call each other down through nested containers, so the copy's containers can be changed without
 * touching the original's.
 */
#include "engine/core/Dictionary.h"

#include "engine/core/Array.h"
#include "engine/core/String.h"

namespace engine {
namespace {

// Containers are rebuilt and anything else, null included, is returned as it is with one more
// reference. The nesting must not loop back on itself, or the recursion would not end.
Ref<Object> copyValue(Object* value) {
    if (const auto* dictionary = dynamic_cast<Dictionary*>(value)) {
        return dictionary->deepCopy();
    }
    if (const auto* array = dynamic_cast<Array<>*>(value)) {
        const auto copy = makeRef<Array<>>();
        for (Object* element : *array) {
            copy->add(copyValue(element));
        }
        return copy;
    }
    return value;
}

}  // namespace

std::string Dictionary::text(std::string_view key) const {
    const auto* value = get<String>(key);
    return value ? value->text() : std::string();
}

void Dictionary::set(std::string key, Ref<Object> value) {
    // An existing key gets the new value, and the map's reference to the old one is released.
    m_entries.insert_or_assign(std::move(key), std::move(value));
}

void Dictionary::setText(std::string key, std::string text) {
    set(std::move(key), makeRef<String>(std::move(text)));
}

Ref<Dictionary> Dictionary::deepCopy() const {
    auto copy = makeRef<Dictionary>();
    for (const auto& [key, value] : m_entries) {
        copy->set(key, copyValue(value));
    }
    return copy;
}

}  // namespace engine
