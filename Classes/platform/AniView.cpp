/*
 * Creates the shared layer on first use, covers it with a white sheet and moves it between scenes.
 */
#include "Classes/platform/AniView.h"

#include "engine/scene/Sprite.h"

namespace tessarine {

AniView* AniView::shareInstance() {
    if (!aniView) {
        aniView = engine::makeRef<AniView>();
        aniView->init();
    }
    return aniView;
}

bool AniView::init() {
    if (!Layer::init()) {
        return false;
    }
    auto* sheet = engine::Sprite::createPlain(size());
    sheet->setColor(engine::kWhite);
    sheet->setPosition(size().centre());
    addChild(sheet, -5);
    return true;
}

// Detaching comes first so that the layer has left its old scene before the new one takes it.
void AniView::attachTo(engine::SceneNode* scene, int z) {
    detach();
    scene->addChild(this, z);
}

}  // namespace tessarine
