/*
 * Builds a button from up to three pictures and picks the one to draw from its enabled and pressed
 * state.
 */
#include "engine/scene/MenuItem.h"

#include "engine/graphics/Canvas.h"

namespace engine {

MenuItem* MenuItem::create(const ButtonPictures& pictures, Callback callback) {
    return engine::create<MenuItem>(pictures, std::move(callback));
}

MenuItem::MenuItem(const ButtonPictures& pictures, Callback callback)
    : Sprite(pictureNamed(pictures.normal)),
      m_pressedPicture(pictureNamed(pictures.pressed)),
      m_disabledPicture(pictureNamed(pictures.disabled)),
      m_callback(std::move(callback)) {}

void MenuItem::draw(Canvas& canvas) {
    // Disabled wins over pressed, since a disabled item never considers its pressed picture. A
    // picture without a name is null and falls back to the normal one.
    const TexturePtr& special = m_isEnabled ? m_pressedPicture : m_disabledPicture;
    const bool showsSpecial = special && (m_isPressed || !m_isEnabled);
    canvas.picture(showsSpecial ? special : texture(), {{}, size()});
}

}  // namespace engine
