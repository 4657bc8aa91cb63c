/*
 * Runs the board of the packs and the time trial, with a tutorial over the first levels. initGrid
 * lays out the board and starts the lesson if it is due; from then on m_bTutorial sends drags to
 * the board's tutorial calls or to the ordinary ones. During the lesson a hand traces the first
 * open track, and m_nTutorialStep ties together the hand, the tip and the step passed to the
 * board. A solved board leads to the next one in a time trial and to the result dialog in a pack.
 */
#include "Classes/GameLayerFree.h"

#include <cstdio>

#include "Classes/AlertLayerFree.h"
#include "Classes/AlertUnlockChallenge.h"
#include "Classes/GameSceneFree.h"

namespace tessarine {
namespace {

// Divides a cell's edge to get the picture scale: an edge of 130 gives 1.3.
constexpr float kPictureEdge = 100;
constexpr int kLastTutorialLevel = 3;
constexpr std::array kTutorialTips = {"Swipe and connect the same color candies", "Make sure you fill 100%"};

void countSolveTowardsChallenge(GameSettingData& settings) {
    settings.addSolved();
    AlertUnlockChallenge* popUp = GameSceneFree::alertUnlockChallenge();
    // More than 10 means the 11th solve at the earliest. The flag then keeps the pop-up from
    // returning; while the pop-up does not exist the flag stays unset, so a later solve tries
    // again.
    if (popUp && settings.m_nTotalSolved > 10 && !settings.isShowUnlockChallenge()) {
        popUp->setVisible(true);
        settings.updateShowUnlockChallenge(true);
    }
}

}  // namespace

bool GameLayerFree::init() {
    std::printf("Resoltion %fx%f\n", engine::windowSize().width, engine::windowSize().height);
    return PlayLayer::init();
}

void GameLayerFree::initGrid() {
    // The layout removes the tutorial's label and any hand still under way.
    m_bTutorial = false;
    m_pTutorialLabel = nullptr;
    m_pHand = nullptr;
    PlayLayer::initGrid();
    std::printf("m_fTileSize %f FScale %f\n", m_fTileSize, m_fTileSize / kPictureEdge);

    GameSettingData* settings = GameSettingData::shareInstance();
    const int level = m_pZellManager->m_nCurrentLevel + 1;
    if (settings->isShowTutorial() && level <= kLastTutorialLevel) {
        startTutorial();
        // Laying out level 3 is enough to switch the tutorial off, solved or not. The lesson has
        // already started, so this board still gets it.
        if (level == kLastTutorialLevel) {
            settings->updateShowTutorial(false);
        }
    }
}

PlayScene* GameLayerFree::liveScene() const {
    return GameSceneFree::sharedLayer();
}

PlayLayer::CellSize GameLayerFree::cellSize() const {
    const float width = size().width;
    const int columns = board().m_nGridNumber;
    const float margin = _SET_SCALE_X(width == 768 || width == 1536 ? 70 : 10);
    const float boost = width < 1200 ? 1.5 : 1.0;

    // Boards of 10 or more columns share the width between the margins: 720 with margins of 10
    // gives 10 columns 70 each. Smaller boards replace this with a fixed design size, 130 up to 6
    // columns and 110 for 7 to 9, enlarged by half on windows narrower than 1200.
    float edge = (width - 2 * margin) / static_cast<float>(columns);
    if (columns <= 9) {
        edge = _SET_SCALE_X(columns <= 6 ? 130 : 110) * boost;
    }
    return {edge, edge / kPictureEdge};
}

std::string GameLayerFree::movesText() const {
    const GameSceneFree* scene = GameSceneFree::sharedLayer();
    return scene && scene->m_bTimeTrial ? engine::format("SOLVED %d", scene->m_nSolvedCount)
                                        : PlayLayer::movesText();
}

void GameLayerFree::onSolved() {
    GameSceneFree* scene = GameSceneFree::sharedLayer();
    if (!scene) {
        return;
    }
    finishBoard(*scene);
    // Timed boards return from this branch, so they neither reach updateData() nor count towards
    // the Challenge. One finished after the clock has stopped adds nothing to the score and brings
    // no new board.
    if (scene->m_bTimeTrial) {
        if (scene->isClockRunning()) {
            ++scene->m_nSolvedCount;
            scene->next();
        }
        return;
    }

    scene->updateData();
    scene->updateMenu();
    countSolveTowardsChallenge(*scene->m_pSettingData);
    if (AlertLayerFree* dialog = GameSceneFree::alertLayer()) {
        dialog->setResult(scene->m_nResultMode);
        dialog->show();
    }
}

bool GameLayerFree::beginDrag(Node* cell) {
    if (m_bTutorial) {
        // firstOpenTrack() can leave the step one past the last track, so it is capped before the
        // board gets it.
        board().touchBeganTutorial(cell, std::min(m_nTutorialStep, lastOpenStep()));
    } else {
        board().touchBegan(cell);
    }
    return true;
}

void GameLayerFree::moveDrag(Node* cell) {
    if (m_bTutorial) {
        board().touchMovedTutorial(cell);
    } else {
        PlayLayer::moveDrag(cell);
    }
}

void GameLayerFree::endDrag() {
    // In the lesson, touchEndedTutorial() stands first in the condition so that it runs at the end
    // of every drag, even while a hand is on show.
    if (!m_bTutorial) {
        PlayLayer::endDrag();
    } else if (board().touchEndedTutorial(nullptr) || m_pHand) {
        // A drag that has connected nothing may have broken a track before the one that the hand shows.
        showTutotrial();
    }
}

// The hint has done the player's part, so the lesson moves on.
void GameLayerFree::onHintDrawn() {
    if (m_bTutorial) {
        showTutotrial();
    }
}

// Gives the index of the first track not yet correct, or the number of tracks if none is open.
int GameLayerFree::firstOpenTrack() const {
    const auto open =
        std::ranges::find_if_not(*m_pTracks, [](const ZellTrack* track) { return track->isCorrect(); });
    return static_cast<int>(open - m_pTracks->begin());
}

void GameLayerFree::startTutorial() {
    m_bTutorial = true;

    const bool isNarrow = size().width < 768;
    m_pTutorialLabel = makeLabel(kTutorialTips.front(), FontFace::Light,
                                 _SET_SCALE_FONT_SIZE_FREE(11) * (isNarrow ? 0.9F : 1.2F), {255, 0, 0},
                                 {size().width / 2, size().height - _SET_SCALE_X(isNarrow ? 550 : 650)});
    const engine::Rect text = m_pTutorialLabel->boundingBox();
    // A tip that would cover the board moves below it. The position is the label's centre, so half
    // its height is taken off besides the gap of 10 design units.
    if (text.overlaps(boardBox())) {
        m_pTutorialLabel->setPosition(
            {text.centre().x, boardBox().bottom() - _SET_SCALE_X(10) - text.size.height / 2});
    }
    addToBoard(m_pTutorialLabel, 0);
    showTutotrial();
}

void GameLayerFree::showTutotrial() {
    // The hand is already tracing this track, and a restart would make it jump back to the
    // beginning.
    if (m_pHand && m_nTutorialStep == firstOpenTrack()) {
        return;
    }
    removeHand();
    m_nTutorialStep = firstOpenTrack();
    const ZellTrack* track = m_pTracks->at(m_nTutorialStep);
    if (!track) {
        return;
    }
    std::puts("-----------------------------------------");
    std::printf("Start daw show tutorial trackIndex %i\n", m_nTutorialStep);

    // The picture's fingertip lies up and to the left of its centre.
    const auto pointingAt = [this](const Node* cell) {
        return getNearRealPositionFromPosition(centreOf(cell), m_fTileSize / 2, -m_fTileSize);
    };
    m_pHand = engine::Sprite::create("touch.png");
    m_pHand->setScale(m_fTileSize / kPictureEdge);
    m_pHand->setPosition(pointingAt(track->m_pGuideNodes->at(0)));
    addToBoard(m_pHand, 2);

    engine::Action demonstration;
    // The hand already stands on the first cell, so the first move holds it there for 0.3 seconds.
    // A guide of 6 cells takes 1.8 seconds in all.
    for (const Node* cell : *track->m_pGuideNodes) {
        demonstration.push_back(engine::moveTo(0.3, pointingAt(cell)));
    }
    // Once the walk is over m_pHand is null, so the next showTutotrial() draws a new hand even if
    // the same track is still open.
    demonstration.push_back(engine::call([this] {
        removeHand();
        m_nTutorialStep = std::min(m_nTutorialStep + 1, lastOpenStep());
    }));
    m_pHand->runAction(demonstration);
    bindTextTutorial();
}

void GameLayerFree::removeHand() {
    removeChild(std::exchange(m_pHand, nullptr));
}

void GameLayerFree::bindTextTutorial() {
    // The two tips alternate: step 0 shows the first, step 1 the second and step 2 the first
    // again.
    m_pTutorialLabel->setText(kTutorialTips.at(m_nTutorialStep % 2));
}

}  // namespace tessarine
