/*
 * Loads a pack's level records, opens the progress stores and builds the board for the chosen
 * level. The records must be read before a board can be built, because the level number is checked
 * against them and then used as an index into them. The two public builders differ only in the
 * number they count levels from.
 */
#include "Classes/model/ZellManager.h"

#include "Classes/model/LevelCatalogue.h"
#include "Classes/model/LevelString.h"
#include "engine/core/Log.h"

namespace tessarine {
namespace {

// By pack index.
constexpr std::array<const LevelStrings*, kPackCount> kCatalogues = {
    &levelCatalogueRegular, &levelCatalogueBonus,     &levelCatalogueMania8, &levelCatalogueMania9,
    &levelCatalogueJumbo,   &levelCatalogueChallenge, &levelCatalogueMania7,
};

}  // namespace

engine::Ref<TitleList> makeTitleList(const SectionTitles& titles) {
    auto list = engine::makeRef<TitleList>();
    for (const char* title : titles) {
        list->add(engine::makeRef<engine::String>(title));
    }
    return list;
}

void ZellManager::readData(int packNumber) {
    m_pTrackInfo = engine::makeRef<engine::Array<LevelInfo>>();
    if (packNumber < 1 || packNumber > kPackCount) {
        return;
    }
    // The catalogues are indexed from 0 and pack numbers from 1, so pack 1 reads entry 0.
    for (const char* text : *kCatalogues.at(packNumber - 1)) {
        m_pTrackInfo->add(parseLevel(text));
    }
}

void ZellManager::loadPlistdata() {
    engine::log("Loading plist data....\n");
    std::array<engine::Ref<RegularPackData>, kPackCount> stores;
    for (const PackNumber pack : kTrainingPacks) {
        stores.at(packIndex(pack)) = RegularPackData::forPack(pack);
    }
    stores.at(packIndex(PackChallenge)) = RegularPackData::forPack(PackChallenge);

    // The stores were placed by pack index above and are added in that order, so lookups by index
    // do not depend on the order of kTrainingPacks.
    m_pPackDataArray = engine::makeRef<engine::Array<RegularPackData>>();
    for (const auto& store : stores) {
        m_pPackDataArray->add(store);
    }
}

bool ZellManager::initGrid() {
    engine::log("m_nCurrentLevel Challenge : %d", m_nCurrentLevel);
    engine::log("m_pTrackInfo Counts Challenge: %d", levelCount());
    return buildBoard(1);
}

bool ZellManager::initGridFree() {
    engine::log("m_nCurrentLevel : %d", m_nCurrentLevel);
    engine::log("m_pTrackInfo Counts: %d", levelCount());
    return buildBoard(0);
}

// Subtracting firstLevel turns the level into a record index: with 60 records and firstLevel 1,
// level 60 reads record 59 and level 61 is refused. Without records the count is 0, so every level
// is refused.
bool ZellManager::buildBoard(int firstLevel) {
    if (m_nCurrentLevel < firstLevel || m_nCurrentLevel - firstLevel >= levelCount()) {
        return false;
    }
    m_pGrid = engine::makeRef<ZellGrid>();
    return m_pGrid->initWithLevel(m_pTrackInfo->at(m_nCurrentLevel - firstLevel));
}

}  // namespace tessarine
