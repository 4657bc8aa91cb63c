// The player's results in one pack: a record for each solved level, with its move count and rating. Queries
// act on the level in m_nCurLevel. Every change saves at once; several stores may exist for one file, which
// holds what the last of them saved.
#pragma once

#include "Classes/model/LevelMode.h"
#include "Classes/model/PackNumber.h"
#include "Classes/model/PlistStore.h"

namespace tessarine {

// "levelNumber", "best" and "levelMode", all texts.
using LevelRecord = engine::Dictionary;

class RegularPackData final : public PlistStore {
public:
    // Never null: a store that could not load has no records.
    static engine::Ref<RegularPackData> regularPackData(engine::String* name);
    static engine::Ref<RegularPackData> forPack(PackNumber pack);

    bool initWithSource(engine::String* name) { return load(name); }

    // For a level without a record these give null, -1, 0, "none" and LevelMode::None.
    LevelRecord* levelData() const;
    int levelNumber() const;
    int best() const;
    engine::String* levelMode() const;
    LevelMode rating() const { return toLevelMode(levelMode()->text()); }

    // False when the level has no record or the save fails.
    bool updateBest(int moves);
    bool updateLevelMode(engine::String* mode);

    // For a level that has no record yet. Selects the level.
    void addItem(int level, int bestMoves, engine::String* mode);

    int itemCount() const;
    int starCount() const;

    bool removeAllChild();

    int m_nCurLevel = 0;  // 1-based

private:
    std::vector<LevelRecord*> records() const;
};

}  // namespace tessarine
