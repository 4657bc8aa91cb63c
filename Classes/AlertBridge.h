// The guide to bridges, shown at the first level that has one.
#pragma once

#include "Classes/GuidePopUp.h"

namespace tessarine {

class AlertBridge final : public GuidePopUp {
public:
    static AlertBridge* create() { return engine::create<AlertBridge>(); }

    AlertBridge() : GuidePopUp("alert_bridge.png") {}
};

}  // namespace tessarine
