// A pack's 150 levels as five pages of tiles, side by side on one layer that slides. A drag longer than a
// tile turns the page; a tap opens any level up to the first one without a record.
#pragma once

#include "Classes/Layer/LevelSelectBGLayer.h"
#include "Classes/model/ZellManager.h"

namespace tessarine {

class LevelSelectLayer final : public engine::Layer {
public:
    static LevelSelectLayer* create() { return engine::create<LevelSelectLayer>(); }

    // The manager holds the pack, its titles and the stores. The grid always opens on its first page.
    static engine::Scene* scene(ZellManager* manager);

    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& /*touch*/) override { m_bFollowsFinger = false; }

private:
    struct TilePlace;

    void measure();
    float tilePitch() const { return m_fTileSize + static_cast<float>(m_nGap); }
    float pagePitch() const { return size().width - tilePitch(); }
    engine::Point positionOf(const TilePlace& place) const;
    engine::Sprite* addTilePicture(const std::string& fileName, const TilePlace& place, int z);

    void updateTitle();
    void checkState();
    void setFirstLockedlevel(int level);
    void markTile(const TilePlace& place);
    void addNumber(const TilePlace& place, double heightInTile, float fontSize, engine::Color color);

    void turnPage(int pages);
    void tap();
    void openLevel(int level);

    int m_nHOffset = 0;  // x of the centre of the first column
    int m_nVOffset = 0;  // y of the lower edge of the bottom row
    int m_nGap = 0;
    int m_nFirstLockLabel = 0;  // the first level without a record, and so the last playable one
    bool m_bFirstLockFound = false;
    float m_fScale = 0;
    engine::Ref<engine::Array<engine::Sprite>> m_pTiles;  // by page, then row from the bottom, then column
    bool m_bFollowsFinger = false;                        // meanwhile no other finger is claimed
    engine::Point m_touchBegan;
    engine::Point m_touchEnded;
    float m_fTileSize = 0;
    engine::Ref<ZellManager> m_pZellManager;
    RegularPackData* m_pRegularPackData = nullptr;
    int m_nCurrentPage = 0;  // during a slide, the page that it is heading for
    LevelSelectBGLayer* m_pBGLayer = nullptr;
};

}  // namespace tessarine
