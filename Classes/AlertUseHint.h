// The guide to hints, shown at the Challenge's first level.
#pragma once

#include "Classes/GuidePopUp.h"

namespace tessarine {

class AlertUseHint final : public GuidePopUp {
public:
    static AlertUseHint* create() { return engine::create<AlertUseHint>(); }

    AlertUseHint() : GuidePopUp("alert_hint.png") {}
};

}  // namespace tessarine
