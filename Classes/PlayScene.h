// What the two game scenes share: the scenery around the board, the dialogs that wait hidden, the change
// from one board to the next, and the saving of a result. GameScene and GameSceneFree hold the differences.
#pragma once

#include "Classes/Widgets.h"
#include "Classes/model/GameSettingData.h"
#include "Classes/model/ZellManager.h"
#include "engine/core/Log.h"

namespace tessarine {

class AlertBuyHint;
class Dialog;
class PlayLayer;

enum LayerTag {
    LayerTagGameLayer = 0,
    LayerTagAlertLayer = 2,
    LayerTagAlertBridge = 3,
    LayerTagAlertResize = 4,
    LayerTagAlertWin = 5,
    LayerTagAlertBuyHint = 6,
    LayerTagAlertUseHint = 8,
    LayerTagAlertUnlockChallenge = 10,
};

class PlayScene : public engine::Scene {
public:
    bool init() override;

    virtual void keyBackClicked() = 0;

    // The board takes touches only while no modal dialog is visible. The dialogs poll this once a second.
    void applyBoardTouchRule();

    // Null for a null scene.
    static AlertBuyHint* alertBuyHintOf(const PlayScene* scene);

    int m_nLevel = 1;  // 1-based
    int m_nMoves = 0;  // of the last solve, walls included; 0 again when the next level loads
    int m_nBest = 0;
    engine::Ref<ZellManager> m_pZellManager;
    const engine::Layer* m_pLauncherLayer = nullptr;  // goes with the opener's scene, once this one is built
    GameSettingData* m_pSettingData = nullptr;
    RegularPackData* m_pRegularData = nullptr;  // one of the manager's stores
    LevelMode m_nResultMode = LevelMode::None;  // as stored, and after a solve as earned

protected:
    enum class WhenAbsent { Quiet, Complain };

    // The scene's child with that tag, if it is a T. A child of another class draws the complaint.
    template <class T>
    static T* childOf(const PlayScene* scene, LayerTag tag, const char* complaint,
                      WhenAbsent whenAbsent = WhenAbsent::Quiet) {
        SceneNode* child = scene ? scene->childByTag(tag) : nullptr;
        auto* wanted = dynamic_cast<T*>(child);
        if (scene && !wanted && (child || whenAbsent == WhenAbsent::Complain)) {
            engine::log("%s", complaint);
        }
        return wanted;
    }

    virtual PlayLayer* createPlayLayer() const = 0;
    virtual void buildBoard() = 0;

    // Moves the manager to the next level, or back, and brings the scene's data and menu up to date.
    virtual void stepLevel() = 0;

    // Null when the layer could not be made.
    PlayLayer* playLayer() const;
    PlayLayer* addPlayLayer();

    void addScenery(float levelFontSize, float levelLabelBelowTop);
    void addDialog(Dialog* dialog, LayerTag tag, int z = 11);
    void addBuyHintPopUp(int sceneKind);
    void replaceRestartButton(engine::MenuItem::Callback onTap, int z);
    void hideResultDialog();

    // Squashes the board, and after a pause has loadGameLayer bring in the next.
    void goForward();

    // Puts in a new play layer with the same level, at once.
    void replayBoard();

    // Selects the level's record and reads it into m_nResultMode and m_nBest.
    void readRecord(int level);

    // Stores the solve in m_nMoves unless the record is as good already. Returns the stars that it gained.
    int saveResult(LevelMode earned);

    // Over one a track: 0 for a perfect solve.
    int extraMoves() const { return m_nMoves - m_pZellManager->m_pGrid->m_pTracks->size(); }

    bool m_bGoForward = true;
    engine::Sprite* m_pLevelPlate = nullptr;
    engine::Label* m_pLevelLabel = nullptr;
    engine::Menu* m_pRestartMenu = nullptr;
    engine::MenuItem* m_pRestartItem = nullptr;

private:
    void loadGameLayer();
};

}  // namespace tessarine
