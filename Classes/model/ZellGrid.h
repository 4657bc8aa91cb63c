// The board of one level and the rules of a drag: which track a touch takes, how paths grow, cut each
// other and come back, bridges, and the move counter. Whether it is solved is for the play layer to say.
#pragma once

#include <array>

#include "Classes/model/LevelInfo.h"
#include "Classes/model/ZellTrack.h"

namespace tessarine {

class ZellGrid final : public engine::Object, public GridContextDelegate {
public:
    bool initWithLevel(LevelInfo* info);

    // A drag is one began, any number of moves and one ended. What the board refuses, it ignores. A drag
    // that is still open when the next begins is ended first.
    void touchBegan(Node* cell);
    void touchMoved(Node* cell);

    // The cell is not read, and may be null.
    void touchEnded(Node* cell);

    // Brings back the tracks whose cut cell the current track no longer covers.
    void restore(Node* cell);

    // In the tutorial only the track before `step` can be taken, and only along its solution.
    void touchBeganTutorial(Node* cell, int step);
    void touchMovedTutorial(Node* cell);

    // True when the drag connected its track.
    bool touchEndedTutorial(Node* cell);

    bool canPass(Node* cell, ZellTrack* track) override;
    void connectStarted(Node* cell) override;
    void nodeAdded(Node* /*cell*/, ZellTrack* /*track*/) override {}
    void nodeRemoved(Node* /*cell*/, ZellTrack* /*track*/) override {}

    // The four bridge slots in order, null where the level has none.
    std::array<const Node*, 4> bridges() const;
    bool isBridge(const Node* cell) const;

    engine::Ref<TrackList> m_pTracks;         // in level order
    engine::Ref<TrackList> m_pRestoreTracks;  // backups of the tracks that the open drag has crossed
    ZellTrack* m_pCurrentTrack = nullptr;     // null between drags
    int m_nGridNumber = 0;                    // columns
    int m_nGridRow = 0;
    engine::Ref<LevelInfo> m_pLevelInfo;
    int m_nMoveCount = 0;  // drags begun on a dot
    engine::Ref<Node> m_pBridgeNode;
    engine::Ref<Node> m_pBridgeSecondNode;
    engine::Ref<Node> m_pBridgeThirdNode;
    engine::Ref<Node> m_pBridgeFourNode;
    bool m_bSkipSound = false;  // the open drag ends without its note

private:
    engine::Ref<Node> cellAt(int index) const;
    void beginOnDot(ZellTrack* track, Node* dot);
    bool endDrag(Node* cell);
};

}  // namespace tessarine
