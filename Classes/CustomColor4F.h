// A colour that an engine array can hold.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace tessarine {

class CustomColor4F final : public engine::Object {
public:
    explicit CustomColor4F(engine::ColorF color) : value(color) {}

    const engine::ColorF value;
};

}  // namespace tessarine
