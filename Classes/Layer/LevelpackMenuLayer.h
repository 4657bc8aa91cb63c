// The list of the six packs with their solved counts. It makes the level manager that the level grid and
// the pack scene go on to use.
#pragma once

#include "Classes/Layer/MenuScreen.h"
#include "Classes/model/ZellManager.h"

namespace tessarine {

class LevelpackMenuLayer final : public MenuScreen {
public:
    static LevelpackMenuLayer* create() { return engine::create<LevelpackMenuLayer>(); }
    static engine::Scene* scene();

    // The level grid's five page titles; null for a pack that is not in this menu.
    static engine::Ref<TitleList> arrayTitles(int packNumber);

    bool init() override;
    void onBackKey() override;

private:
    struct PackEntry;
    static const std::array<PackEntry, kTrainingPacks.size()> kPacks;

    void goBack() override;
    void updateMenu();
    engine::String* passedLevelCount(int index) const;
    void onPack(const PackEntry& pack);
    void goSelectLayer(PackNumber packNumber, const char* title);

    engine::Ref<ZellManager> m_pZellManager;
    engine::MenuItem* m_pRegularItem = nullptr;
    engine::MenuItem* m_pBonusItem = nullptr;
    engine::MenuItem* m_pMania7Item = nullptr;
    engine::MenuItem* m_pMania8Item = nullptr;
    engine::MenuItem* m_pMania9Item = nullptr;
    engine::MenuItem* m_pJumboItem = nullptr;
};

}  // namespace tessarine
