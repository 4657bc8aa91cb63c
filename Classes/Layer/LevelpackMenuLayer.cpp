/*
 * Shows one button per pack and passes the chosen pack on to the level grid. The kPacks table
 * drives the whole screen: init makes a button from each entry, updateMenu captions it, and a tap
 * carries the entry back to onPack. goSelectLayer then fills the shared manager with that pack's
 * data and titles before the grid is built.
 */
#include "Classes/Layer/LevelpackMenuLayer.h"

#include "Classes/Layer/AlertView.h"
#include "Classes/Layer/LevelSelectLayer.h"
#include "Classes/Layer/MainMenu.h"
#include "Classes/platform/AppActivity.h"
#include "engine/core/Log.h"

namespace tessarine {
namespace {

// One record in any training pack is enough, and the search stops at the first pack that has one.
bool hasSolvedAnyLevel() {
    return std::ranges::any_of(
        kTrainingPacks, [](PackNumber pack) { return RegularPackData::forPack(pack)->itemCount() > 0; });
}

}  // namespace

// One row of the menu. The item member names the field that holds this pack's button, so init can
// fill the fields and updateMenu can find them again by looping over the table. The section titles
// are in page order, since the grid puts the first on page 0 and so on.
struct LevelpackMenuLayer::PackEntry {
    PackNumber number;
    const char* title;
    const char* analyticsEvent;
    const char* picture;
    const char* pressedPicture;
    engine::MenuItem* LevelpackMenuLayer::*item;
    SectionTitles sections;
};

// Top to bottom.
const std::array<LevelpackMenuLayer::PackEntry, kTrainingPacks.size()> LevelpackMenuLayer::kPacks = {{
    {.number = PackRegular,
     .title = "Regular Pack",
     .analyticsEvent = "Regular",
     .picture = "regularpack_button.png",
     .pressedPicture = "regularpack_button_pressed.png",
     .item = &LevelpackMenuLayer::m_pRegularItem,
     .sections = {"5x5 - easy", "6x6", "7x7 - medium", "8x8", "9x9 - hard"}},
    {.number = PackBonus,
     .title = "Bonus Pack",
     .analyticsEvent = "Bonus",
     .picture = "bonuspack_button.png",
     .pressedPicture = "bonuspack_button_pressed.png",
     .item = &LevelpackMenuLayer::m_pBonusItem,
     .sections = {"6x6", "7x7", "8x8(1-30)", "8x8(31-60)", "9x9"}},
    {.number = PackMania7,
     .title = "7x7 Mania",
     .analyticsEvent = "Mania 7",
     .picture = "7x7mania_button.png",
     .pressedPicture = "7x7mania_button_pressed.png",
     .item = &LevelpackMenuLayer::m_pMania7Item,
     .sections = {"7x7(1-30)", "7x7(31-60)", "7x7(61~90)", "7x7(91~120)", "7x7(121~150)"}},
    {.number = PackMania8,
     .title = "8x8 Mania",
     .analyticsEvent = "Mania 8",
     .picture = "8x8mania_button.png",
     .pressedPicture = "8x8mania_button_pressed_pressed.png",
     .item = &LevelpackMenuLayer::m_pMania8Item,
     .sections = {"8x8(1-30)", "8x8(31-60)", "8x8(61~90)", "8x8(91~120)", "8x8(121~150)"}},
    {.number = PackMania9,
     .title = "9x9 Mania",
     .analyticsEvent = "Mania 9",
     .picture = "9x9mania_button.png",
     .pressedPicture = "9x9mania_button_pressed.png",
     .item = &LevelpackMenuLayer::m_pMania9Item,
     .sections = {"9x9(1-30)", "9x9(31-60)", "9x9(61~90)", "9x9(91~120)", "9x9(121~150)"}},
    {.number = PackJumbo,
     .title = "Jumbo Pack",
     .analyticsEvent = "Jumbo",
     .picture = "jumbopack_button.png",
     .pressedPicture = "jumbopack_button_pressed.png",
     .item = &LevelpackMenuLayer::m_pJumboItem,
     .sections = {"10x10", "11x11", "12x12", "13x13(1-30)", "13x13(31-60)"}},
}};

engine::Scene* LevelpackMenuLayer::scene() {
    // The backdrop goes down to -10 so that the background at 0 lies between it and this layer,
    // which sceneAround puts at 10.
    auto* scene = sceneAround(create(), -10);
    scene->addChild(makeBackground(), 0);
    return scene;
}

// Looks the pack up by its number, not by its index in the table, and builds a new list.
engine::Ref<TitleList> LevelpackMenuLayer::arrayTitles(int packNumber) {
    for (const PackEntry& pack : kPacks) {
        if (pack.number == packNumber) {
            return makeTitleList(pack.sections);
        }
    }
    return nullptr;
}

bool LevelpackMenuLayer::init() {
    if (!MenuScreen::init()) {
        return false;
    }
    // updateMenu reads the solved counts through the manager, so it is made and loaded first.
    m_pZellManager = engine::makeRef<ZellManager>();
    m_pZellManager->loadPlistdata();

    addBackButton();
    addHeading("levelpack_title.png");

    auto* menu = makeMenu({}, fromCentre(0, -60));
    for (const PackEntry& pack : kPacks) {
        // The callback keeps a reference to the entry, which is sound because kPacks is static and
        // outlives the screen.
        this->*pack.item = makeButton({pack.picture, pack.pressedPicture}, _SET_SCALE_TO_NODE_X,
                                      [this, &pack] { onPack(pack); });
        menu->addChild(this->*pack.item);
    }
    // The column is spaced out once all the buttons are in it.
    menu->alignInColumn(_SET_SCALE_X(80));
    addChild(menu);

    updateMenu();
    return true;
}

// Takes the index from packIndex, not the pack number. Twelve solved levels read "12 / 150".
engine::String* LevelpackMenuLayer::passedLevelCount(int index) const {
    return engine::String::create(
        engine::format("%d / 150", m_pZellManager->m_pPackDataArray->at(index)->itemCount()));
}

void LevelpackMenuLayer::updateMenu() {
    // Only an exact match with the design width selects the smaller font and the shifted anchor.
    const bool isDesignWidth = size().width == _DESIGN_SIZE.width;
    for (const PackEntry& pack : kPacks) {
        auto* count = makeLabel(passedLevelCount(packIndex(pack.number))->text(), FontFace::Light,
                                _SET_SCALE_FONT_SIZE_FREE(isDesignWidth ? 8 : 12), engine::kWhite, {});
        count->setBox({_SET_SCALE_X(600), _SET_SCALE_Y(50)}, engine::TextAlignment::Right);
        count->setAnchor({isDesignWidth ? 0.6F : 0, -0.3F});
        addCaption(this->*pack.item, count, pack.number == PackRegular ? 10 : 0);
    }
}

// Asks for confirmation only for the Jumbo Pack, and only while no training level is solved. The
// event is logged before the question, so it counts even if the player declines. The solved counts
// are checked at each tap, not when the screen is built.
void LevelpackMenuLayer::onPack(const PackEntry& pack) {
    logGA(pack.analyticsEvent);
    if (pack.number == PackJumbo && !hasSolvedAnyLevel()) {
        addChild(AlertView::ask(
            "We recommend starting with the Regular Pack. Do you want to play the Jumbo Pack anyway?", this,
            [this, &pack](engine::Object*) { goSelectLayer(pack.number, pack.title); }));
    } else {
        goSelectLayer(pack.number, pack.title);
    }
}

// Both paths of onPack end here. The grid reads the pack index, store, title and section titles
// while it is being built, so all of them are set before the fade. The index and the store
// selection use different forms of the pack: packIndex for one, the pack number for the other.
void LevelpackMenuLayer::goSelectLayer(PackNumber packNumber, const char* title) {
    playClick();
    m_pZellManager->m_nPackIndex = packIndex(packNumber);
    m_pZellManager->readData(packNumber);
    m_pZellManager->m_sPackTitle = title;
    m_pZellManager->m_pSectionTitles = arrayTitles(packNumber);
    fadeTo([this] { return LevelSelectLayer::scene(m_pZellManager); }, engine::kWhite);
}

// Adds only a log line to what the base class does.
void LevelpackMenuLayer::onBackKey() {
    engine::log("KeyBack pressed!");
    goBack();
}

void LevelpackMenuLayer::goBack() {
    playClick();
    fadeTo(MainMenu::scene);
}

}  // namespace tessarine
