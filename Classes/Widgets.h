// The pieces that every screen is built from. Each comes back autoreleased, for the caller to add.
#pragma once

#include "Classes/platform/ScreenScale.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

namespace tessarine {

// One of the _SET_SCALE_TO_NODE functions.
using Fit = void (*)(engine::SceneNode*);

// Indexes of the font table.
enum class FontFace { Light, Numerals, Book };

// Offsets in design units; dy is upwards from the centre and downwards from the top.
engine::Point fromCentre(float dx, float dy);
engine::Point belowTopCentre(float dy);

// On the window's vertical centre line, at a share of its height.
engine::Point atHeight(double share);

engine::Sprite* makePicture(const std::string& fileName, Fit fit, engine::Point position);

// The pale pattern that lies on the white backdrop.
engine::Sprite* makeBackground();

engine::MenuItem* makeButton(const engine::ButtonPictures& pictures, Fit fit,
                             engine::MenuItem::Callback onTap);
engine::Menu* makeMenu(const std::vector<engine::MenuItem*>& items, engine::Point position);

engine::Label* makeLabel(const std::string& text, FontFace face, float size, engine::Color color,
                         engine::Point position);

// Puts the label on the button. On a small window it would shrink twice over, with its font and with the
// button, so it is enlarged about the button's corner until it can be read.
void addCaption(engine::MenuItem* button, engine::Label* label, int z = 0);

}  // namespace tessarine
