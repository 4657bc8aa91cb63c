/*
 * Keeps the results of one pack as an array of records, stored under the same name as the file
 * itself. The caller sets m_nCurLevel, then levelData finds that level's record, on which the
 * other queries and the updates rest. The totals go through records() instead and ignore the
 * selected level. A change goes into the copy and is then saved.
 */
#include "Classes/model/RegularPackData.h"

#include "Classes/model/LevelCatalogue.h"
#include "Classes/model/StoredNumber.h"
#include "engine/core/Log.h"

namespace tessarine {
namespace {

constexpr StoredNumber kLevelNumber{.key = "levelNumber"};
constexpr StoredNumber kBest{.key = "best"};
constexpr const char* kLevelModeKey = "levelMode";

// A missing number reads as 0 and fails the range test, as does a null record, so the lookups
// after it have a record to work on.
bool isWellFormed(const LevelRecord* record) {
    const int level = kLevelNumber.read(record);
    return level >= 1 && level <= kLevelsPerPack && record->get<engine::String>(kBest.key) &&
           record->get<engine::String>(kLevelModeKey);
}

int starsIn(const LevelRecord* record) {
    return starsOf(toLevelMode(record->text(kLevelModeKey)));
}

}  // namespace

engine::Ref<RegularPackData> RegularPackData::regularPackData(engine::String* name) {
    auto store = engine::makeRef<RegularPackData>();
    // The result is dropped on purpose: without a copy the queries find no records and the changes
    // save nothing.
    store->initWithSource(name);
    return store;
}

engine::Ref<RegularPackData> RegularPackData::forPack(PackNumber pack) {
    return regularPackData(engine::String::create(packStoreName(pack)));
}

// Malformed records stay in the file, but count for nothing.
std::vector<LevelRecord*> RegularPackData::records() const {
    auto all = recordsUnder(m_pSource->text());
    std::erase_if(all, [](const LevelRecord* record) { return !isWellFormed(record); });
    return all;
}

// The first well-formed record of the level wins, so a malformed one before it does not hide it.
LevelRecord* RegularPackData::levelData() const {
    for (LevelRecord* record : recordsUnder(m_pSource->text())) {
        if (kLevelNumber.read(record) == m_nCurLevel && isWellFormed(record)) {
            return record;
        }
    }
    return nullptr;
}

int RegularPackData::levelNumber() const {
    return levelData() ? m_nCurLevel : -1;
}

int RegularPackData::best() const {
    // Reading from a null record gives the lowest value, 0.
    return kBest.read(levelData());
}

engine::String* RegularPackData::levelMode() const {
    const LevelRecord* record = levelData();
    return record ? record->get<engine::String>(kLevelModeKey)
                  : engine::String::create(toText(LevelMode::None));
}

// The old best is not compared, so a caller that passes 40 over a stored 35 gets 40. The
// comparison belongs to the caller.
bool RegularPackData::updateBest(int moves) {
    LevelRecord* record = levelData();
    if (!record) {
        return false;
    }
    kBest.write(record, moves);
    return save();
}

bool RegularPackData::updateLevelMode(engine::String* mode) {
    LevelRecord* record = levelData();
    if (!record) {
        return false;
    }
    record->set(kLevelModeKey, mode);
    return save();
}

// No search for an existing record is made. A second one for the same level would be passed over
// by levelData, yet counted by itemCount and starCount.
void RegularPackData::addItem(int level, int bestMoves, engine::String* mode) {
    const auto record = engine::makeRef<LevelRecord>();
    kLevelNumber.write(record, level);
    kBest.write(record, bestMoves);
    record->set(kLevelModeKey, mode);
    engine::log("RegularPackData: level number %i - best %i - levelmode %s \n", level, bestMoves,
                mode->text().c_str());

    addRecord(m_pSource->text(), record);
    m_nCurLevel = level;
    save();
}

int RegularPackData::itemCount() const {
    // A record whose mode gives no stars does not count as an item.
    return static_cast<int>(
        std::ranges::count_if(records(), [](const LevelRecord* record) { return starsIn(record) > 0; }));
}

int RegularPackData::starCount() const {
    int stars = 0;
    for (const LevelRecord* record : records()) {
        stars += starsIn(record);
    }
    return stars;
}

// Only the array of records is emptied; other keys of the file stay as they are.
bool RegularPackData::removeAllChild() {
    clearRecords(m_pSource->text());
    return save();
}

}  // namespace tessarine
