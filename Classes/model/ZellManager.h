// The level context that the menus, the level grid and the game scenes hand to one another: one pack's
// records, the current board, and the progress stores of all packs. Every screen that uses it holds a
// reference, so it lives exactly as long as one of them does.
#pragma once

#include "Classes/model/RegularPackData.h"
#include "Classes/model/ZellGrid.h"

namespace tessarine {

using TitleList = engine::Array<engine::String>;

// The level grid's five page titles.
using SectionTitles = std::array<const char*, 5>;
engine::Ref<TitleList> makeTitleList(const SectionTitles& titles);

class ZellManager final : public engine::Object {
public:
    static bool initZellManager() { return true; }

    // Replaces the records with those of that PackNumber; any other number leaves none.
    void readData(int packNumber);
    void loadPlistdata();

    // Build the board of m_nCurrentLevel, which counts from 1 for initGrid (the Challenge) and from 0 for
    // initGridFree (the other packs). A level out of range gives false and keeps the board.
    bool initGrid();
    bool initGridFree();

    // Both need loadPlistdata.
    RegularPackData* packStore() const { return m_pPackDataArray->at(m_nPackIndex); }
    RegularPackData* challengeStore() const { return m_pPackDataArray->at(packIndex(PackChallenge)); }

    bool isChallenge() const { return m_nPackIndex == packIndex(PackChallenge); }

    engine::Ref<ZellGrid> m_pGrid;
    engine::Ref<engine::Array<LevelInfo>> m_pTrackInfo;
    engine::Ref<engine::Array<RegularPackData>> m_pPackDataArray;  // by pack index
    int m_nCurrentLevel = 0;
    std::string m_sPackTitle;
    engine::Ref<TitleList> m_pSectionTitles;
    int m_nPackIndex = 0;

private:
    int levelCount() const { return m_pTrackInfo ? m_pTrackInfo->size() : 0; }
    bool buildBoard(int firstLevel);
};

}  // namespace tessarine
