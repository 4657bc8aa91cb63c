// What stays in place while the level grid's pages slide: background, back button, title and page dots.
#pragma once

#include "Classes/Layer/MenuScreen.h"
#include "Classes/Layer/PageController.h"

namespace tessarine {

class LevelSelectBGLayer final : public MenuScreen {
public:
    static constexpr int kPageCount = 5;

    static LevelSelectBGLayer* create() { return engine::create<LevelSelectBGLayer>(); }

    bool init() override;
    void onBackKey() override;

    // Adds the pack's title picture and the page dots.
    void updateTitle(const std::string& packTitle);

    PageController* m_pPageController = nullptr;

private:
    void goBack() override;

    bool m_bChallenge = false;
};

}  // namespace tessarine
