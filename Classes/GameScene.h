// The Challenge's scene. It makes its own level manager, rates each solve with one to three stars, keeps
// the saved Challenge level and the star bonus up to date, and shows the one-time guides.
#pragma once

#include "Classes/PlayScene.h"

namespace tessarine {

class AlertBridge;
class AlertLayer;
class AlertResize;
class AlertUseHint;
class AlertWin;
class GameLayer;

class GameScene final : public PlayScene {
public:
    static constexpr int kSavedLevel = -1;
    static constexpr int kFirstLargeBoardLevel = 60;

    static GameScene* create() { return engine::create<GameScene>(); }

    // Fades from the running scene to a new Challenge at a 1-based level, or at kSavedLevel.
    static void open(int level, const engine::Layer* launcher);

    // The live Challenge scene and its children; null when there is none.
    static GameScene* sharedLayer();
    static GameLayer* gameLayer();
    static AlertLayer* alertLayer();
    static AlertBridge* alertBridge();
    static AlertResize* alertResize();
    static AlertWin* alertWin();
    static AlertBuyHint* alertBuyHint();
    static AlertUseHint* alertUseHint();

    ~GameScene() override;
    bool init() override;

    void preInit(int level);

    // Points the scene, its manager and its store at the level, without building anything.
    void selectLevel(int level);

    // Reads the current level's record and, when m_nMoves holds a solve, rates and saves it.
    void updateData();
    void updateMenu();

    void next();
    void refresh();
    void backHome();
    void keyBackClicked() override;

    bool m_bWinShown = false;

private:
    PlayLayer* createPlayLayer() const override;
    void buildBoard() override { m_pZellManager->initGrid(); }
    void stepLevel() override;

    int getCurrentLevel() const;
    void addLayer(int, int);
    void showDueGuides(bool skipsResizeGuide);
    void saveSolve();
    bool checkIsAvaiableNextStage();

    static inline GameScene* multiLayerSceneInstance = nullptr;

    engine::Menu* m_pBackMenu = nullptr;
    engine::MenuItem* m_pBackItem = nullptr;
    bool m_bIsIpad = false;
};

}  // namespace tessarine
