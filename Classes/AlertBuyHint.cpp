#include "Classes/AlertBuyHint.h"

#include "Classes/platform/AppActivity.h"
#include "Classes/platform/FacebookInterface.h"

namespace tessarine {

void AlertBuyHint::addButtons() {
    addCloseButton(size().width / 2 + _SET_SCALE_Y(455), 725);
    addCentredButton({"alert_invitefriends.png", "alert_invitefriends_pressed.png"}, 216,
                     [this] { onInvite(); });
    addCentredButton({"ask_friend.png", "ask_friend_pressed.png"}, 400, [this] { onAskFriends(); });
}

void AlertBuyHint::onAskFriends() {
    logGA("Ask Friends");
    // The friends are to see the board, not this pop-up.
    hide();
    shareScreenshot();
}

// The pop-up stays until the Java side reports that the invite has gone out.
void AlertBuyHint::onInvite() const {
    FacebookInterface::login(m_nSceneKind, "login");
    logGA("invitefriends");
}

}  // namespace tessarine
