// The one numbering of the seven packs, which the menus, the loader, the stores and the scenes share.
#pragma once

#include <array>

namespace tessarine {

enum PackNumber { PackRegular = 1, PackBonus, PackMania8, PackMania9, PackJumbo, PackChallenge, PackMania7 };

inline constexpr int kPackCount = 7;
inline constexpr int kLevelsPerPage = 30;

// The packs of the pack menu, in the order of its buttons.
inline constexpr std::array kTrainingPacks = {PackRegular, PackBonus,  PackMania7,
                                              PackMania8,  PackMania9, PackJumbo};

constexpr int packIndex(PackNumber pack) {
    return pack - 1;
}

// The name of the pack's saved file, and of the record array in it.
constexpr const char* packStoreName(PackNumber pack) {
    constexpr std::array<const char*, kPackCount> kNames = {"RegularPack", "Bonus",     "Mania8", "Mania9",
                                                            "Jumbo",       "Challenge", "Mania7"};
    return kNames.at(packIndex(pack));
}

// The number by which the player knows a (1-based) level: packs of mixed board sizes count each size from 1.
constexpr int shownLevelNumber(int index, int level) {
    const int page = (level - 1) / kLevelsPerPage;
    const int onPage = level - page * kLevelsPerPage;
    switch (index + 1) {
        case PackRegular:
            return onPage;
        case PackBonus:
            return page == 3 ? onPage + kLevelsPerPage : onPage;
        case PackJumbo:
            return page == 4 ? onPage + kLevelsPerPage : onPage;
        default:
            return level;
    }
}

}  // namespace tessarine
