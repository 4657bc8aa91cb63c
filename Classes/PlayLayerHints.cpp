// The play layer's hints: the saved balance, and the drawing of one track's solution.
#include <cstdio>

#include "Classes/AlertBuyHint.h"
#include "Classes/Navigation.h"
#include "Classes/PlayLayer.h"
#include "Classes/PlayScene.h"
#include "Classes/model/StoredNumber.h"
#include "Classes/model/XSPlistManager.h"
#include "engine/core/Log.h"

namespace tessarine {
namespace {

constexpr const char* kHintFile = "ZellDotGameLayer";
constexpr StoredNumber kHints{.key = "hints"};

// Traces the comparison of a path with its solution, up to the first cell that is not in it.
void printComparison(const NodeList& path, const NodeList& solution) {
    std::puts("has same data");
    for (const Node* cell : path) {
        std::printf("star check node : %ix%i guideNodeCount = %i\n", cell->getColumn(), cell->getRow(),
                    solution.size());
        // A negative match means that the cell is not in the solution. A match at 2 prints
        // solution cells 0 to 2; no match prints them all and ends the trace.
        const int match = findCell(solution, cell);
        for (int i = 0; i < (match < 0 ? solution.size() : match + 1); ++i) {
            std::printf("star check node guide x = %i : %ix%i\n", i, solution.at(i)->getColumn(),
                        solution.at(i)->getRow());
        }
        if (match < 0) {
            return;
        }
    }
}

}  // namespace

// Without a manager this returns early and m_nHints keeps its initial 0. With a manager but no
// file, the balance is still read, through a null dictionary.
void PlayLayer::loadHints() {
    XSPlistManager* gateway = XSPlistManager::getPlistManager();
    if (!gateway) {
        engine::log("GameLayerData : Failed to getting PlistManager...");
        return;
    }
    m_pGameLayerData = gateway->workingCopy(kHintFile);
    if (!m_pGameLayerData) {
        engine::log("GameLayerData : Faild to loading GameLayerData...");
    }
    m_nHints = getHints();
}

bool PlayLayer::save() const {
    // The null test comes first, so the manager is not asked for when loadHints left no
    // dictionary.
    return m_pGameLayerData && XSPlistManager::getPlistManager()->writePlist(m_pGameLayerData, kHintFile);
}

int PlayLayer::getHints() const {
    return kHints.read(m_pGameLayerData);
}

bool PlayLayer::updateHints(int count) {
    // The layer keeps what write returns, not the count it was given, so the label shows that
    // value.
    m_nHints = kHints.write(m_pGameLayerData, count);
    return save();
}

void PlayLayer::addHints(int count) {
    // The sum is formed in long long because a large balance plus a purchase could overflow an
    // int: 2147483647 + 1 still fits here. It starts from the dictionary, not from m_nHints.
    updateHints(kHints.held(static_cast<long long>(getHints()) + count));
    showHintCount();
}

void PlayLayer::showHintCount() {
    m_pHintCountLabel->setText(std::to_string(m_nHints));
}

// Takes one hint from the balance and draws the solution of one track by sending the board the
// same calls that a finger would cause. Without a hint, it shows the pop-up for buying some.
void PlayLayer::useHint() {
    if (!acceptsHintTap()) {
        return;
    }
    playClick();
    // Must be read before the balance drops. With 1 hint left, the count is 0 after the next line,
    // yet the hint is paid for and has to be drawn.
    const bool hadHint = m_nHints > 0;
    addHints(-1);
    if (!hadHint) {
        if (AlertBuyHint* popUp = PlayScene::alertBuyHintOf(liveScene())) {
            popUp->setVisible(true);
        }
        return;
    }

    // Another finger may be in mid-drag: what it has cut for now must not look like a track in need.
    board().touchEnded(nullptr);
    if (const ZellTrack* track = chooseHintTrack()) {
        const NodeList* solution = track->m_pGuideNodes;
        // The first cell goes to touchBegan and then again to touchMoved, just as layOutTrack does
        // for a wall. The solution must hold at least one cell.
        board().touchBegan(solution->at(0));
        for (Node* cell : *solution) {
            board().touchMoved(cell);
        }
        // Has to be set before touchEnded, the last board call of the hint.
        board().m_bSkipSound = true;
        board().touchEnded(solution->last());
        onHintDrawn();
    }
}

// Returns the first track in list order that is not correct, or null if all are. The choice rests
// on isCorrect alone; the rest is trace output.
const ZellTrack* PlayLayer::chooseHintTrack() const {
    std::printf("Count Track %i \n", m_pTracks->size());
    for (const ZellTrack* track : *m_pTracks) {
        std::puts("-----------------------------------------");
        std::printf("Start daw Guide Line trackIndex %i\n", track->m_nRestoreIndex);
        std::printf("Count Guide %i \n", track->m_pGuideNodes->size());
        // Only paths of the same length as their solution are worth comparing cell by cell.
        if (track->m_pNodes->size() == track->m_pGuideNodes->size()) {
            printComparison(*track->m_pNodes, *track->m_pGuideNodes);
        }
        std::printf("IsCorrectLine %s\n", track->isCorrect() ? "true" : "false");
        if (!track->isCorrect()) {
            std::printf("Daw Guide Line trackIndex %i\n", track->m_nRestoreIndex);
            return track;
        }
    }
    return nullptr;
}

}  // namespace tessarine
