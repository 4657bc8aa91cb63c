// The rating stored for a solved level, and its worth in stars.
#pragma once

#include <string_view>

namespace tessarine {

// The numeric order matters, because starsOf calculates with it.
enum class LevelMode { None, Star, TwoStars, Check };

constexpr const char* toText(LevelMode mode) {
    switch (mode) {
        case LevelMode::Star:
            return "star";
        case LevelMode::TwoStars:
            return "2star";
        case LevelMode::Check:
            return "check";
        default:
            return "none";
    }
}

// Compares with toText, so both directions share one spelling: 2star gives TwoStars, and unknown
// or empty text gives None.
constexpr LevelMode toLevelMode(std::string_view text) {
    for (const LevelMode mode : {LevelMode::Star, LevelMode::TwoStars, LevelMode::Check}) {
        if (text == toText(mode)) {
            return mode;
        }
    }
    return LevelMode::None;
}

constexpr int starsOf(LevelMode mode) {
    // Star is 1 and gives 3 stars, TwoStars is 2 and gives 2, Check is 3 and gives 1.
    return mode == LevelMode::None ? 0 : 4 - static_cast<int>(mode);
}

}  // namespace tessarine
