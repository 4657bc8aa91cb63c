// The end of the Challenge. Its only button asks the Java side to close the app.
#pragma once

#include "Classes/PopUp.h"
#include "Classes/platform/AppActivity.h"

namespace tessarine {

class AlertWin final : public PopUp {
public:
    static AlertWin* create() { return engine::create<AlertWin>(); }

    AlertWin() : PopUp("alert_win.png") {}

private:
    void addButtons() override {
        addCentredButton({"alert_ok_btn.png", "alert_ok_btn_pressed.png"}, -580, finishApp);
    }
};

}  // namespace tessarine
