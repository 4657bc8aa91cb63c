// A shared list that holds one reference to each of its elements.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class T = Object>
class Array final : public Object {
public:
    int size() const { return static_cast<int>(m_elements.size()); }
    bool empty() const { return m_elements.empty(); }

    // Null for an index outside the list.
    T* at(int index) const { return index >= 0 && index < size() ? m_elements[index].get() : nullptr; }
    T* last() const { return at(size() - 1); }

    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

    void add(Ref<T> element) { m_elements.push_back(std::move(element)); }
    void replace(int index, Ref<T> element) { m_elements.at(index) = std::move(element); }
    void clear() { m_elements.clear(); }

    // Removes that very object, not one equal to it.
    void remove(const T* element) {
        std::erase_if(m_elements, [element](const Ref<T>& held) { return held.get() == element; });
    }

    // A new list of the same objects.
    Ref<Array> copy() const {
        auto result = makeRef<Array>();
        result->m_elements = m_elements;
        return result;
    }

private:
    std::vector<Ref<T>> m_elements;
};

}  // namespace engine
