/*
 * Turns what is on the screen into touches: nodes are found by picture name or text, and their
 * centres go to the Device as taps and drags. Menu methods walk from the main menu to a pack, a
 * page and a level. Board methods read tracks and guide nodes from the running scene and trace
 * them cell by cell. launch clears the game's shared objects first, so each start depends on the
 * save folder alone.
 */
#include "tests/harness/Player.h"

#include "Classes/GameApplication.h"
#include "Classes/Navigation.h"
#include "Classes/model/TimeTrialData.h"
#include "Classes/model/XSPlistManager.h"
#include "Classes/platform/AniView.h"
#include "Classes/platform/SoundManager.h"

namespace harness {
namespace {

using namespace tessarine;

// By pack index.
constexpr std::array<const char*, kPackCount> kPackButtons = {
    "regularpack_button.png", "bonuspack_button.png", "8x8mania_button.png", "9x9mania_button.png",
    "jumbopack_button.png",   "challenge.png",        "7x7mania_button.png",
};

// A null node fails the cast just as a node of another class does, so one check covers both.
template <class T>
T& required(engine::SceneNode* node, const char* what) {
    auto* wanted = dynamic_cast<T*>(node);
    if (!wanted) {
        throw std::runtime_error(std::string("the screen shows no ") + what);
    }
    return *wanted;
}

}  // namespace

Cells indexesOf(const NodeList& nodes, const ZellGrid& board) {
    Cells cells;
    for (const Node* node : nodes) {
        cells.push_back(node->getColumn() + node->getRow() * board.m_nGridNumber);
    }
    return cells;
}

// Runs before the Device's destructor, which ends the scenes once more, so endScenes has to work
// when nothing is running.
Player::~Player() {
    quit();
}

void Player::quit() {
    // The scenes go first, since their layers may still use the shared objects while they are
    // being torn down.
    endScenes();
    AniView::aniView = nullptr;
    SoundManager::soundManagerInstance = nullptr;
    GameSettingData::settingMgr = nullptr;
    TimeTrialData::instance = nullptr;
    XSPlistManager::plistManager = nullptr;
}

void Player::launch() {
    quit();
    GameApplication::initRenderer(pixels().width, pixels().height);
    frame();
}

void Player::open(const std::function<engine::Scene*()>& buildScene) {
    tessarine::fadeTo(buildScene);
    waitOutFade();
}

std::vector<engine::Sprite*> Player::picturesNamed(const std::string& fileName) {
    auto sprites = shown<engine::Sprite>();
    std::erase_if(sprites, [&](const engine::Sprite* sprite) { return sprite->pictureName() != fileName; });
    return sprites;
}

std::vector<std::string> Player::texts() {
    std::vector<std::string> all;
    for (const engine::Label* label : shown<engine::Label>()) {
        all.push_back(label->text());
    }
    return all;
}

// The last match in drawing order wins. Labels are searched after pictures, so a label with this
// text is preferred to a picture of the same name.
engine::Rect Player::boxOf(const std::string& pictureOrText) {
    engine::SceneNode* topmost = nullptr;
    for (engine::Sprite* sprite : picturesNamed(pictureOrText)) {
        topmost = sprite;
    }
    for (engine::Label* label : shown<engine::Label>()) {
        topmost = label->text() == pictureOrText ? label : topmost;
    }
    return required<engine::SceneNode>(topmost, pictureOrText.c_str()).boxInWindow();
}

void Player::openPack(PackNumber pack) {
    if (pack != PackChallenge) {
        tap("training.png");
    }
    tap(kPackButtons.at(packIndex(pack)));
    // The challenge button leads to a board, and the back button there leads on to the level grid.
    // A training pack may first ask a question, which is answered with yes.
    if (pack == PackChallenge) {
        tap("blue_dot_back.png");
    } else if (sees("quit_message_free.png")) {
        tap("Yes");
    }
}

void Player::turnPages(int pages) {
    const Point centre = engine::windowSize().centre();
    // In a window 640 wide, reach is 160 for later pages: the finger goes down at x 480 and up at
    // 160. For earlier pages the sign turns the swipe around.
    const Point reach{centre.x * (pages > 0 ? 0.5F : -0.5F), 0};
    for (int i = 0; i < std::abs(pages); ++i) {
        press(centre + reach);
        lift(centre - reach);
    }
    wait(0.5);
}

// Expects the grid to be on its first page, because turnPages counts from the current one. Rows of
// five are told apart by picture: position 7 on a page has 7 / 5 = 1, so it is in block4.png, and
// 7 % 5 = 2 makes it the third there.
void Player::tapLevel(int level) {
    turnPages((level - 1) / kLevelsPerPage);
    const int onPage = (level - 1) % kLevelsPerPage;
    const auto row = picturesNamed("block" + std::to_string(5 - onPage / 5) + ".png");
    tapAt(row.at(onPage % 5)->boxInWindow().centre());
}

void Player::launchAt(PackNumber pack, int level) {
    // Written before launch, which drops the game's loaded data and so makes it read the save
    // again.
    saves::solveUpTo(pack, level);
    launch();
    if (pack == PackChallenge) {
        tap("challenge.png");
    } else {
        openPack(pack);
        tapLevel(level);
    }
}

PlayScene& Player::scene() {
    return required<PlayScene>(director().runningScene(), "game");
}

PlayLayer& Player::layer() {
    return required<PlayLayer>(scene().childByTag(LayerTagGameLayer), "board");
}

// The cells the player has drawn so far, while solution gives the guide nodes of the same track.
Cells Player::path(int track) {
    return indexesOf(*board().m_pTracks->at(track)->m_pNodes, board());
}

Cells Player::solution(int track) {
    return indexesOf(*board().m_pTracks->at(track)->m_pGuideNodes, board());
}

Point Player::centreOf(int cell) {
    // Reverses indexesOf: on a board 5 wide, cell 17 is column 2, row 3.
    const Node node(cell % board().m_nGridNumber, cell / board().m_nGridNumber);
    const Point centre = layer().centreOf(&node);
    if (!engine::Rect{{}, engine::windowSize()}.contains(centre)) {
        throw std::runtime_error("cell " + std::to_string(cell) + " lies outside the window");
    }
    return centre;
}

// The first cell gets a press and then a move to the same place. The list must not be empty.
void Player::hold(const Cells& cells) {
    press(centreOf(cells.front()));
    for (const int cell : cells) {
        move(centreOf(cell));
    }
}

void Player::drag(const Cells& cells) {
    hold(cells);
    lift(centreOf(cells.back()));
}

void Player::drawSolution(int wastedMoves) {
    for (int track = 0; track < trackCount(); ++track) {
        if (!board().m_pTracks->at(track)->isWall()) {
            // All wasted moves are spent before the first track that is no wall is drawn, each as
            // a drag that stays on its first cell. The count is then 0, so later tracks skip this
            // loop.
            for (; wastedMoves > 0; --wastedMoves) {
                drag({solution(track).front()});
            }
            drag(solution(track));
        }
    }
}

void Player::solve(int wastedMoves) {
    drawSolution(wastedMoves);
    wait(1);
}

void Player::watchTheHand() {
    const auto isHand = [](const engine::SceneNode* node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->pictureName() == "touch.png";
    };
    // At the board's right edge the hand may be out of the window.
    while (std::ranges::any_of(layer().children(), isHand)) {
        wait(0.25);
    }
}

// Makes at most one drag per track, each after the hand has gone. Tracks that are already correct
// are left alone, since drawing them again would add a move.
void Player::followTutorial() {
    for (int track = 0; track < trackCount(); ++track) {
        watchTheHand();
        if (!board().m_pTracks->at(track)->isCorrect()) {
            drag(solution(track));
        }
    }
    wait(1);
}

void Player::goToNextLevel() {
    tap("alert_next.png");
    wait(1);
}

}  // namespace harness
