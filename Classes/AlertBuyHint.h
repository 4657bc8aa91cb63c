// Shown when no hint is left: share the board with friends, or invite some for a free hint. The board stays
// playable beneath it.
#pragma once

#include "Classes/PopUp.h"

namespace tessarine {

class AlertBuyHint final : public PopUp {
public:
    static AlertBuyHint* create() { return engine::create<AlertBuyHint>(); }

    AlertBuyHint() : PopUp("alert_buyhint.png") {}

    bool isModal() const override { return false; }

    int m_nSceneKind = 0;  // tells the Java side whom to reward: 0 the Challenge, 1 a pack

private:
    void addButtons() override;
    void onAskFriends();
    void onInvite() const;
};

}  // namespace tessarine
