// The play layer's input: from a finger to the board's drag, and the back key.
#include "Classes/PlayLayer.h"
#include "Classes/PlayScene.h"

namespace tessarine {

engine::TouchRegistration PlayLayer::touchRegistration() const {
    return {.isTargeted = true, .priority = 100, .swallows = true};
}

std::vector<engine::Sprite*> PlayLayer::hitTest(const engine::Touch& touch) {
    m_lastTouchPoint = touch.location;
    std::vector<engine::Sprite*> hits;
    for (engine::Sprite* sprite : *m_pCellSprites) {
        if (sprite->boundingBox().contains(m_lastTouchPoint)) {
            hits.push_back(sprite);
        }
    }
    return hits;
}

bool PlayLayer::onTouchBegan(const engine::Touch& touch) {
    // While one finger draws, others are claimed and ignored. One that merely rests gives way.
    if (m_dragFinger && board().m_pCurrentTrack) {
        return true;
    }
    m_dragFinger = touch.id;
    for (engine::Sprite* sprite : hitTest(touch)) {
        if (beginDrag(getNodeFromPosition(sprite->position()))) {
            m_pLastCellSprite = sprite;
        }
        // On a shared edge, the second cell would close the drag that the first has opened.
        if (board().m_pCurrentTrack) {
            break;
        }
    }
    return true;
}

void PlayLayer::onTouchMoved(const engine::Touch& touch) {
    if (m_dragFinger != touch.id) {
        return;
    }
    for (engine::Sprite* sprite : hitTest(touch)) {
        if (sprite != m_pLastCellSprite) {
            moveDrag(getNodeFromPosition(sprite->position()));
            m_pLastCellSprite = sprite;
        }
    }
}

// Wherever the finger is lifted, on the board or off it, the drag is over.
void PlayLayer::onTouchEnded(const engine::Touch& touch) {
    if (m_dragFinger == touch.id) {
        m_dragFinger.reset();
        m_lastTouchPoint = touch.location;
        endDrag();
    }
}

void PlayLayer::onBackKey() {
    if (PlayScene* scene = liveScene()) {
        scene->keyBackClicked();
    }
}

}  // namespace tessarine
