// Tells a player of the packs that the Challenge is open, and can take them straight there.
#pragma once

#include "Classes/PopUp.h"

namespace tessarine {

class AlertUnlockChallenge final : public PopUp {
public:
    static AlertUnlockChallenge* create() { return engine::create<AlertUnlockChallenge>(); }

    AlertUnlockChallenge() : PopUp("alert_unlockchallenge.png") {}

private:
    void addButtons() override;
};

}  // namespace tessarine
