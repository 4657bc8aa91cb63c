// The game's compiled content: the font table and the 1,050 level strings, one array a pack.
// Entry i of a pack is its level i + 1. LevelString.h describes the format.
#pragma once

#include <array>

namespace tessarine {

inline constexpr int kLevelsPerPack = 150;

using LevelStrings = std::array<const char*, kLevelsPerPack>;

inline constexpr std::array<const char*, 3> levelCatalogueFonts = {
    "Fonts/SFUFuturaLight.ttf",
    "Fonts/SFUDinEngAlt.ttf",
    "Fonts/SFUFuturaBook.ttf",
};

extern const LevelStrings levelCatalogueChallenge;
extern const LevelStrings levelCatalogueBonus;
extern const LevelStrings levelCatalogueMania7;
extern const LevelStrings levelCatalogueMania8;
extern const LevelStrings levelCatalogueMania9;
extern const LevelStrings levelCatalogueJumbo;
extern const LevelStrings levelCatalogueRegular;

}  // namespace tessarine
