// The play layer's creation, status line and status check.
#include "Classes/PlayLayer.h"

#include "Classes/Navigation.h"
#include "Classes/PlayScene.h"
#include "Classes/TopBar.h"

namespace tessarine {
namespace {

// The name under which the check is scheduled; starting, testing and stopping it all depend on the
// same one.
constexpr const char* kStatusCheck = "status check";

// Entry i colours the track at position i; the dot pictures are painted to match.
constexpr std::array<engine::Color, 16> kPalette = {{
    {181, 128, 209},
    {49, 216, 173},
    {255, 212, 92},
    {75, 179, 249},
    {255, 90, 137},
    {122, 204, 147},
    {255, 90, 90},
    {71, 227, 234},
    {117, 117, 204},
    {234, 140, 187},
    {255, 127, 92},
    {210, 234, 71},
    {255, 156, 74},
    {158, 150, 74},
    {135, 155, 160},
    {204, 147, 118},
}};

}  // namespace

bool PlayLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setBackKeyEnabled(true);
    _ADJUST_SCALE_SCREEN();
    // Comes before initScore, which already shows m_nHints on the hint button.
    loadHints();
    initScore();
    initColors();
    startStatusCheck();
    return true;
}

void PlayLayer::initScore() {
    constexpr engine::Color kInk{58, 58, 58};
    const float width = size().width;
    // Used from the left edge for the moves and from the right edge for the fill, so the two
    // labels mirror each other about the middle.
    const float inset = std::trunc((width / 2 - _SET_SCALE_X(319)) / 2 + _SET_SCALE_X(177));
    const float fontSize = _SET_SCALE_FONT_SIZE_FREE(11);
    const engine::Point hintCentre = kHintButton.position();

    m_pMovesLabel = makeLabel("", FontFace::Light, fontSize, kInk, {inset, hintCentre.y});
    m_pFillLabel = makeLabel("FILL : ", FontFace::Light, fontSize, kInk, {width - inset, hintCentre.y});
    m_pHintItem = kHintButton.makeButton([this] { useHint(); });
    m_pHintMenu = makeMenu({m_pHintItem}, hintCentre);
    m_pHintCountLabel = makeLabel("", FontFace::Numerals, fontSize * 0.7F, engine::kWhite,
                                  hintCentre + engine::Point{0, _SET_SCALE_X(15)});
    showHintCount();

    addChild(m_pMovesLabel);
    addChild(m_pFillLabel);
    addChild(m_pHintMenu);
    addChild(m_pHintCountLabel);
}

// layOutTrack picks from this list by a remainder of its size, so it must be filled before the
// first initGrid.
void PlayLayer::initColors() {
    m_pTrackColors = engine::makeRef<engine::Array<CustomColor4F>>();
    for (const engine::Color color : kPalette) {
        m_pTrackColors->add(engine::makeRef<CustomColor4F>(engine::toColorF(color)));
    }
}

void PlayLayer::startStatusCheck() {
    // Both init and initGrid come here; the test keeps the check from being scheduled twice.
    if (!isScheduled(kStatusCheck)) {
        schedule(kStatusCheck, 1.0, [this] { updateStatus(); });
    }
}

// Counts everything anew from the tracks, so it holds no state between calls. It needs the track
// list and the wall and bridge counts that initGrid sets up.
void PlayLayer::updateStatus() {
    int drawnCells = 0;
    int connectedCells = 0;
    for (const ZellTrack* track : *m_pTracks) {
        // A dot that has only been touched fills nothing.
        const int length = track->m_pNodes->size();
        drawnCells += length > 1 ? length : 0;
        connectedCells += track->isConnected() ? length : 0;
    }

    // A bridge lies on two paths, and walls are not the player's work.
    const int boardCells = board().m_nGridNumber * board().m_nGridRow;
    const int wallCells = 2 * m_nWallCount;
    // On a 5x5 board with one wall and 12 drawn cells, wall included, this is (12 - 0 - 2) * 100 /
    // 23 = 43, rounded down. With a bridge that no path has reached yet it can fall below 0, hence
    // the clamp.
    const int fill = (drawnCells - m_nBridgeCount - wallCells) * 100 / (boardCells - wallCells);
    m_pFillLabel->setText(engine::format("FILL : %d %s", std::max(fill, 0), "%"));
    m_pMovesLabel->setText(movesText());

    // Walls do count here, and a bridge counts once for each of its two paths: a solved 5x5 board
    // with one bridge has 26 connected cells, and 26 - 1 = 25. Unconnected paths add nothing,
    // however full the board looks.
    if (connectedCells - m_nBridgeCount == boardCells) {
        onSolved();
    }
}

// With 2 walls, a board count of 7 is shown as 5.
int PlayLayer::shownMoveCount() const {
    return std::max(board().m_nMoveCount - m_nWallCount, 0);
}

std::string PlayLayer::movesText() const {
    return engine::format("MOVES : %d", shownMoveCount());
}

// Stopping the check keeps a solved board from being handed over again every second; initGrid
// starts it for the next board. The scene needs the move count before its saveResult runs.
void PlayLayer::finishBoard(PlayScene& scene) {
    playSound("finish.wav");
    unschedule(kStatusCheck);
    scene.m_nMoves = board().m_nMoveCount;
}

}  // namespace tessarine
