/*
 * Builds the sliding grid of level tiles and turns touches into page turns and level launches.
 * init lays out bare tiles before the pack is known; scene then hands over the manager and has the
 * titles and marks drawn from it. A tile's index fixes both its position and its level through
 * TilePlace, so drawing and tapping agree. The pack store answers for the level in its
 * m_nCurLevel, which is set before each query.
 */
#include "Classes/Layer/LevelSelectLayer.h"

#include "Classes/GameScene.h"
#include "Classes/GameSceneFree.h"
#include "Classes/Layer/TitlePictures.h"
#include "Classes/model/LevelCatalogue.h"
#include "Classes/platform/AniView.h"

namespace tessarine {
namespace {

// Five columns by six rows make 30 tiles a page. kLevelsPerPage has to equal that product, or
// TilePlace would work out wrong rows.
constexpr int kColumns = 5;
constexpr int kRows = 6;
constexpr float kTilePictureEdge = 152;

// The numbers of locked levels, from the bottom row up.
constexpr std::array<engine::Color, kRows> kRowColors = {{
    {118, 122, 204},
    {49, 213, 171},
    {255, 228, 93},
    {255, 127, 96},
    {255, 96, 139},
    {72, 255, 233},
}};

// Golden stars would not show on this row's tiles.
constexpr int kYellowRow = 2;

// Picks the star picture for a solved Challenge level. A rating worth no stars still gets one;
// three stars give lv3stars_grey.png on row 2 and lv3stars.png on the others.
std::string challengeMark(LevelMode rating, int row) {
    const int stars = std::max(starsOf(rating), 1);
    return engine::format("lv%d%s%s.png", stars, stars > 1 ? "stars" : "star",
                          row == kYellowRow ? "_grey" : "");
}

}  // namespace

// Turns a tile's index into its place and level. Index 37 is page 1, row 1 from the bottom, column
// 2, and so level 30 + 4 * 5 + 2 + 1 = 53. Index 0 is level 26, because rows count upward while
// levels read downward.
struct LevelSelectLayer::TilePlace {
    explicit TilePlace(int tileIndex)
        : page(tileIndex / kLevelsPerPage),
          row(tileIndex % kLevelsPerPage / kColumns),
          column(tileIndex % kColumns) {}

    // Levels run in reading order, from the top row down.
    int level() const { return page * kLevelsPerPage + (kRows - 1 - row) * kColumns + column + 1; }

    int page;
    int row;
    int column;
};

engine::Scene* LevelSelectLayer::scene(ZellManager* manager) {
    LevelSelectLayer* grid = create();
    LevelSelectBGLayer* chrome = LevelSelectBGLayer::create();
    if (!grid || !chrome) {
        return nullptr;
    }
    // The manager goes in before updateTitle and checkState, which both read it. init has already
    // run inside create and could not use it.
    grid->m_pZellManager = manager;
    if (!manager->isChallenge()) {
        grid->updateTitle();
    }
    grid->checkState();
    // turnPage reaches the page dots through this pointer, so it has to be set before the first
    // drag.
    grid->m_pBGLayer = chrome;
    chrome->updateTitle(manager->m_sPackTitle);

    auto* scene = engine::Scene::create();
    AniView::shareInstance()->attachTo(scene, 0);
    scene->addChild(chrome, 5);
    scene->addChild(grid, 10);
    return scene;
}

bool LevelSelectLayer::init() {
    _ADJUST_SCALE_SCREEN();
    if (!Layer::init()) {
        return false;
    }
    // Sizes come first: addTilePicture needs the scale, offsets and pitch that measure works out.
    measure();
    m_pTiles = engine::makeRef<engine::Array<engine::Sprite>>();
    // Tiles are stored in index order, which lets tap recover a tile's place from its position in
    // the array.
    for (int i = 0; i < kLevelsPerPack; ++i) {
        const TilePlace place(i);
        m_pTiles->add(addTilePicture(engine::format("block%i.png", place.row), place, -10));
    }
    setTouchEnabled(true);
    return true;
}

// Seven tiles span the window: a page's five, and one of margin on either side.
void LevelSelectLayer::measure() {
    const float width = size().width;
    m_nVOffset = static_cast<int>(size().height * 0.2);
    m_nGap = static_cast<int>(_SET_SCALE_X(15));
    const auto gap = static_cast<float>(m_nGap);

    // Seven tiles need eight gaps. A width of 1080 with a gap of 15 gives (1080 - 120) / 7, about
    // 137, and the first column's centre lands at 235, just past the margin tile.
    m_fTileSize = (width - 8 * gap) / 7;
    m_nHOffset = static_cast<int>(m_fTileSize / 2 * 3 + 2 * gap);
    m_fScale = m_fTileSize / kTilePictureEdge;
    engine::log("m_nHOffset %i\n", m_nHOffset);
    engine::log("fScale %f\n", m_fScale);
    engine::log("m_fTileSize %f\n", m_fTileSize);

    // Tiles never grow beyond their picture's own edge. A width of 1536 with a gap of 15 would
    // give 202, so 152 is used and the five columns are centred: (1536 - 4 * 167) / 2 = 434.
    if (m_fTileSize > kTilePictureEdge) {
        m_fTileSize = kTilePictureEdge;
        m_fScale = 1;
        m_nHOffset = static_cast<int>((width - 4 * tilePitch()) / 2);
        engine::log("sizewidth %f m_nHOffset %i\n", width, m_nHOffset);
    }
}

// The middle of the tile's lower edge.
engine::Point LevelSelectLayer::positionOf(const TilePlace& place) const {
    // The page pitch is the window's width less one tile pitch, which puts the next page's first
    // column beyond the right edge.
    return {static_cast<float>(m_nHOffset) + static_cast<float>(place.page) * pagePitch() +
                static_cast<float>(place.column) * tilePitch(),
            static_cast<float>(m_nVOffset) + static_cast<float>(place.row) * tilePitch()};
}

engine::Sprite* LevelSelectLayer::addTilePicture(const std::string& fileName, const TilePlace& place, int z) {
    auto* sprite = engine::Sprite::create(fileName);
    sprite->setScale(m_fScale);
    sprite->setAnchor({0.5, 0});
    sprite->setPosition(positionOf(place));
    addChild(sprite, z);
    return sprite;
}

void LevelSelectLayer::updateTitle() {
    engine::log("LevelSelectLayer::updateTitle()");
    engine::Point centre = atHeight(size() == engine::Size{768, 1024} ? 0.855 : 0.8);
    int page = 0;
    for (const engine::String* title : *m_pZellManager->m_pSectionTitles) {
        if (page > 0) {
            // Later pages take their x from the middle column: page 1 asks for index 32, which is
            // column 2. Only x is used, so the row does not matter.
            centre.x = positionOf(TilePlace(page * kLevelsPerPage + kColumns / 2)).x;
        }
        addChild(makePicture(sectionTitlePicture(title->text()), _SET_SCALE_TO_NODE_X, centre), 1);
        ++page;
    }
}

void LevelSelectLayer::checkState() {
    m_pRegularPackData = m_pZellManager->packStore();
    engine::log("LevelSelectLayer::checkState()");

    // The lowest level without a record must be known before any tile is marked, because markTile
    // compares against it; hence two passes.
    for (int i = 0; i < kLevelsPerPack; ++i) {
        const int level = TilePlace(i).level();
        m_pRegularPackData->m_nCurLevel = level;
        if (!m_pRegularPackData->levelData()) {
            engine::log("m_pRegularPackData's CurLevel : %d", level);
            setFirstLockedlevel(level);
        }
    }
    // With every level solved, the limit is set so that tap accepts all of them. Outside the
    // Challenge it is one past the last level and matches no tile.
    if (!m_bFirstLockFound) {
        m_nFirstLockLabel = m_pZellManager->isChallenge() ? kLevelsPerPack : kLevelsPerPack + 1;
        engine::log("isFullOpened has maxLv = %i\n", m_nFirstLockLabel);
    }

    for (int i = 0; i < kLevelsPerPack; ++i) {
        markTile(TilePlace(i));
    }
}

// Keeps the lowest level reported. Tiles are visited from the bottom row up, so with levels 1 to 7
// solved the reports start at 26 and the limit falls through 21, 16 and 11 to 8. The first report
// is stored whatever its value, since the initial 0 would beat every level.
void LevelSelectLayer::setFirstLockedlevel(int level) {
    engine::log("setFirstLockedlevel %i\n", level);
    if (!std::exchange(m_bFirstLockFound, true) || m_pRegularPackData->m_nCurLevel < m_nFirstLockLabel) {
        m_nFirstLockLabel = m_pRegularPackData->m_nCurLevel;
    }
}

// Draws one of four states: stars and a number for a solved Challenge level, a star or tick alone
// for another solved one, a plain number for the first unsolved level, and a lock with a coloured
// number for the rest. A solved level beyond the first gap still shows its mark, though tap will
// not open it.
void LevelSelectLayer::markTile(const TilePlace& place) {
    constexpr int kMarkZ = -2;
    m_pRegularPackData->m_nCurLevel = place.level();
    const bool isSolved = m_pRegularPackData->levelData() != nullptr;

    if (isSolved && m_pZellManager->isChallenge()) {
        addTilePicture(challengeMark(m_pRegularPackData->rating(), place.row), place, kMarkZ);
        addNumber(place, 0.4, 55, engine::kWhite);
    } else if (isSolved) {
        addTilePicture(m_pRegularPackData->rating() == LevelMode::Star ? "star.png" : "checked.png", place,
                       kMarkZ);
    } else if (place.level() == m_nFirstLockLabel) {
        addNumber(place, 0.5, 55, engine::kWhite);
    } else {
        addTilePicture("lock-org.png", place, kMarkZ);
        addNumber(place, 0.4, 50, kRowColors.at(place.row));
    }
}

void LevelSelectLayer::addNumber(const TilePlace& place, double heightInTile, float fontSize,
                                 engine::Color color) {
    const int number = shownLevelNumber(m_pZellManager->m_nPackIndex, place.level());
    // The height is a fraction of the tile, measured up from its lower edge: 0.5 of a 152 tile is
    // 76.
    const engine::Point centre =
        positionOf(place) + engine::Point{0, static_cast<float>(heightInTile * m_fTileSize)};
    addChild(
        makeLabel(std::to_string(number), FontFace::Numerals, _SET_SCALE_FONT_SIZE(fontSize), color, centre),
        10);
}

bool LevelSelectLayer::onTouchBegan(const engine::Touch& touch) {
    // The exchange claims the first finger and returns false for a second one until the first is
    // lifted or cancelled.
    if (std::exchange(m_bFollowsFinger, true)) {
        return false;
    }
    m_touchBegan = touch.location;
    return true;
}

void LevelSelectLayer::onTouchMoved(const engine::Touch& touch) {
    m_touchEnded = touch.location;
}

void LevelSelectLayer::onTouchEnded(const engine::Touch& touch) {
    m_bFollowsFinger = false;
    m_touchEnded = touch.location;
    const float dx = m_touchEnded.x - m_touchBegan.x;
    // Dragging right goes back a page, dragging left goes forward. Anything up to one tile's width
    // counts as a tap at the point where the finger left.
    if (std::abs(dx) > m_fTileSize) {
        turnPage(dx > 0 ? -1 : 1);
    } else {
        tap();
    }
}

void LevelSelectLayer::turnPage(int pages) {
    const int page = m_nCurrentPage + pages;
    // A drag past the first or last page changes nothing.
    if (page >= 0 && page < LevelSelectBGLayer::kPageCount) {
        m_nCurrentPage = page;
        runAction({engine::moveBy(0.5, {static_cast<float>(-pages) * pagePitch(), 0})});
        m_pBGLayer->m_pPageController->changePoint(page);
    }
}

void LevelSelectLayer::tap() {
    // The layer has slid left by one pitch per page, so adding that distance back gives the point
    // in the tiles' own coordinates. During a slide the target page is already used.
    const engine::Point point =
        m_touchEnded + engine::Point{static_cast<float>(m_nCurrentPage) * pagePitch(), 0};
    const auto tile = std::ranges::find_if(
        *m_pTiles, [point](const engine::Sprite* sprite) { return sprite->boundingBox().contains(point); });
    if (tile == m_pTiles->end()) {
        return;
    }
    const int level = TilePlace(static_cast<int>(tile - m_pTiles->begin())).level();
    // The manager counts levels from 0, the tiles from 1. It is updated even when the level turns
    // out to be locked.
    m_pZellManager->m_nCurrentLevel = level - 1;
    engine::log("m_pZellManager's CurrentLevel : %d", m_pZellManager->m_nCurrentLevel);
    engine::log("m_nFirstLockLabel : %d", m_nFirstLockLabel);
    if (level <= m_nFirstLockLabel) {
        playClick();
        openLevel(level);
    }
}

void LevelSelectLayer::openLevel(int level) {
    if (m_pZellManager->isChallenge()) {
        GameScene::open(level, this);
        return;
    }
    // tap has already set the manager's current level, and the time trial also sets it before this
    // call.
    m_pZellManager->initGridFree();
    fadeTo([this] {
        GameSceneFree* game = GameSceneFree::create();
        if (game) {
            game->m_pZellManager = m_pZellManager;
            game->m_pLauncherLayer = this;
            game->m_pRegularData = m_pRegularPackData;
            // The fields are filled before addLayer. The 0 and -1 stand where a time trial passes
            // its seconds and the index of its limit.
            game->addLayer(0, -1);
        }
        return game;
    });
}

}  // namespace tessarine
