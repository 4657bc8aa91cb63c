// A picture button. Its menu does the touch handling.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// The normal picture stands in for one that is not named.
struct ButtonPictures {
    std::string normal;
    std::string pressed = {};
    std::string disabled = {};
};

class MenuItem final : public Sprite {
public:
    using Callback = std::function<void()>;

    static MenuItem* create(const ButtonPictures& pictures, Callback callback);

    MenuItem(const ButtonPictures& pictures, Callback callback);

    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled) { m_isEnabled = enabled; }
    void setPressed(bool pressed) { m_isPressed = pressed; }

    void activate() const { m_callback(); }

private:
    void draw(Canvas& canvas) override;

    TexturePtr m_pressedPicture;
    TexturePtr m_disabledPicture;
    Callback m_callback;
    bool m_isEnabled = true;
    bool m_isPressed = false;
};

}  // namespace engine
