// The guide that announces the smaller dots of the large boards.
#pragma once

#include "Classes/GuidePopUp.h"

namespace tessarine {

class AlertResize final : public GuidePopUp {
public:
    static AlertResize* create() { return engine::create<AlertResize>(); }

    AlertResize() : GuidePopUp("alert_resizeball.png") {}
};

}  // namespace tessarine
