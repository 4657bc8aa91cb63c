// An immutable number that containers can hold.
#pragma once

#include "engine/core/Object.h"

namespace engine {

class Integer final : public Object {
public:
    explicit Integer(int value) : m_value(value) {}

    int value() const { return m_value; }

private:
    int m_value;
};

}  // namespace engine
