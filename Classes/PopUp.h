// A dialog that is one picture, which carries all of its text, and a few silent buttons.
#pragma once

#include "Classes/Dialog.h"

namespace tessarine {

class PopUp : public Dialog {
public:
    bool init() override;

protected:
    explicit PopUp(const char* picture) : m_picture(picture) {}

    virtual void addButtons() = 0;

    // `dy` is in design units above the window's centre.
    void addCentredButton(const engine::ButtonPictures& pictures, float dy, engine::MenuItem::Callback onTap);

    // `x` is in window points.
    void addCloseButton(float x, float dy);

    void hide() { setVisible(false); }

private:
    const char* m_picture;
};

}  // namespace tessarine
