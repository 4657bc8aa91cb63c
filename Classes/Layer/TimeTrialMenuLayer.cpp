/*
 * Offers the four time limits for one board size and starts a run from a random level. scene
 * passes in the board size, then reads the records and builds the menu, in that order, because
 * each step uses the one before. Each time button carries its limit's index, which startGame hands
 * on to the game together with the seconds.
 */
#include "Classes/Layer/TimeTrialMenuLayer.h"

#include "Classes/GameSceneFree.h"
#include "Classes/Layer/BoardSizeLayer.h"
#include "Classes/Layer/MainMenu.h"
#include "engine/core/Random.h"

namespace tessarine {
namespace {

// 0-based, among the pack's first sixty.
int randomFirstLevel() {
    // Both ends are included, so the result runs from 0 to 59, matching the manager's count from
    // 0.
    return std::uniform_int_distribution(0, 59)(engine::randomGenerator());
}

}  // namespace

engine::Scene* TimeTrialMenuLayer::scene(int boardSize) {
    TimeTrialMenuLayer* layer = create();
    if (layer) {
        // A size of 0 means that none was chosen and falls back to the smallest board.
        layer->m_nBoardSize = boardSize == 0 ? kSmallestBoard : boardSize;
        layer->readRecords();
        layer->updateMenu();
    }
    return sceneAround(layer);
}

bool TimeTrialMenuLayer::init() {
    if (!MenuScreen::init()) {
        return false;
    }
    // Only the header is built here, because the board size arrives after create.
    addStretchedHeader("timetrial_title.png");
    return true;
}

void TimeTrialMenuLayer::readRecords() {
    m_pTimeTrialData = TimeTrialData::shareInstance();
    if (m_pTimeTrialData) {
        // The board size is set on the store before the counts are read, so that they are asked
        // for with this size in place.
        m_pTimeTrialData->updateBoardSize(m_nBoardSize);
        m_nHalfCount = m_pTimeTrialData->halfCount();
        m_nOneCount = m_pTimeTrialData->oneCount();
        m_nTwoCount = m_pTimeTrialData->twoCount();
        m_nFourCount = m_pTimeTrialData->fourCount();
    }
}

void TimeTrialMenuLayer::updateMenu() {
    m_pZellManager = engine::makeRef<ZellManager>();
    ZellManager::initZellManager();
    m_pZellManager->readData(PackRegular);

    const bool hasPicture = m_nBoardSize >= kSmallestBoard && m_nBoardSize <= kLargestBoard;
    const std::string picture =
        hasPicture ? engine::format("boardsize_%dx%d.png", m_nBoardSize, m_nBoardSize) : "";
    auto* sizeButton = makeButton({picture}, _SET_SCALE_TO_NODE, [this] {
        playSound("sound1.mp3");
        fadeTo([this] { return BoardSizeLayer::scene(m_nBoardSize); });
    });
    addChild(makeMenu({sizeButton}, atHeight(0.7)));

    // The last argument is the index into kTimeTrialLimits, so the order here has to match that
    // table.
    auto* times = makeMenu(
        {makeTimeButton("30seconds.png", m_nHalfCount, 0), makeTimeButton("1minute.png", m_nOneCount, 1),
         makeTimeButton("2minutes.png", m_nTwoCount, 2), makeTimeButton("4minutes.png", m_nFourCount, 3)},
        atHeight(0.38));
    times->alignInColumn(_SET_SCALE_X(16));
    addChild(times);
}

engine::MenuItem* TimeTrialMenuLayer::makeTimeButton(const char* picture, int bestCount, int limitIndex) {
    auto* button = makeButton({picture}, _SET_SCALE_TO_NODE, [this, limitIndex] {
        playSound("sound1.mp3");
        startGame(kTimeTrialLimits.at(limitIndex).seconds, limitIndex);
    });
    // A limit with no solves gets no caption; a best of 7 reads "7 solved".
    if (bestCount > 0) {
        auto* label = engine::Label::create(engine::format("%d solved", bestCount), "DeliciousApplepie",
                                            _SET_SCALE_FONT_SIZE(30));
        label->setBox({_SET_SCALE_X(250), _SET_SCALE_Y(60)}, engine::TextAlignment::Right);
        label->setAnchor({-0.6F, 0.2F});
        label->setColor({255, 127, 0});
        addCaption(button, label);
    }
    return button;
}

void TimeTrialMenuLayer::startGame(int limitSeconds, int index) {
    // The random level is chosen before initGridFree, the same order as in the level grid.
    m_pZellManager->m_nCurrentLevel = randomFirstLevel();
    m_pZellManager->initGridFree();
    fadeTo([&] {
        GameSceneFree* run = GameSceneFree::create();
        if (run) {
            run->m_pZellManager = m_pZellManager;
            run->m_pLauncherLayer = this;
            // A run gets the time trial records where the level grid hands over its pack store,
            // and all the fields are set before addLayer.
            run->m_pTimeTrialData = m_pTimeTrialData;
            run->addLayer(limitSeconds, index);
        }
        return run;
    });
}

void TimeTrialMenuLayer::goBack() {
    playSound("sound2.mp3");
    fadeTo(MainMenu::scene);
}

}  // namespace tessarine
