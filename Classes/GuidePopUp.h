// A pop-up that explains one thing, and goes away at "got it".
#pragma once

#include "Classes/PopUp.h"

namespace tessarine {

class GuidePopUp : public PopUp {
protected:
    using PopUp::PopUp;

private:
    void addButtons() final {
        addCentredButton({"alert_got_it.png", "alert_got_it_pressed.png"}, -450, [this] { hide(); });
    }
};

}  // namespace tessarine
