// The line of one colour: its two dots, the path drawn so far and the level's solution. A track restarts,
// extends and cuts back its own path; every rule that involves another track is its board's.
#pragma once

#include "Classes/model/Node.h"
#include "engine/core/Color.h"

namespace tessarine {

class ZellTrack;

// What a track asks of, and tells, its board.
class GridContextDelegate {
public:
    virtual ~GridContextDelegate() = default;

    // Asked before a cell is appended. The board may cut other tracks as it answers.
    virtual bool canPass(Node* cell, ZellTrack* track) = 0;
    virtual void connectStarted(Node* cell) = 0;
    virtual void nodeAdded(Node* cell, ZellTrack* track) = 0;
    virtual void nodeRemoved(Node* cell, ZellTrack* track) = 0;
};

enum class TrackState { Idle, Started, Dragging, Connected };

class ZellTrack final : public engine::Object {
public:
    static bool compareNode(const Node* a, const Node* b) { return a->distanceTo(b) == 0; }

    void setGridContextDelegate(GridContextDelegate* board) { m_pGridContextDelegate = board; }
    bool initWithNodes(Node* start, Node* end, int index);

    // A drag begins on one of the track's dots or path cells.
    void startConnect(Node* cell);

    // Extends the path, first cutting it back if it already holds the cell.
    void addNode(Node* cell);

    // Removes the cell and all after it. On the far dot of a started track, turns the track round.
    void removeNodes(const Node* cell);

    // Removes that very object from the path.
    void removeNode(Node* cell);

    // The same line in every respect, but without a restore cell.
    engine::Ref<ZellTrack> copy() const;

    bool isConnected() const { return m_nState == TrackState::Connected; }
    bool hasDotAt(const Node* cell) const {
        return compareNode(cell, m_pStartNode) || compareNode(cell, m_pEndNode);
    }
    bool covers(const Node* cell) const { return holdsCell(*m_pNodes, cell); }

    // A wall's dots are neighbours; the play layer connects it for the player.
    bool isWall() const { return m_pStartNode->distanceTo(m_pEndNode) == 1; }

    // The path holds exactly the solution's cells, from either end.
    bool isCorrect() const;

    engine::Ref<Node> m_pStartNode;  // where the last drag from a dot began
    engine::Ref<Node> m_pEndNode;
    TrackState m_nState = TrackState::Idle;
    engine::Ref<NodeList> m_pNodes;
    engine::Ref<NodeList> m_pGuideNodes;  // the solution, always in the level string's order
    GridContextDelegate* m_pGridContextDelegate = nullptr;
    engine::ColorF m_trackColor;
    int m_nRestoreIndex = 0;           // the track's position in its level
    engine::Ref<Node> m_pRestoreNode;  // only in a backup: where the track was cut
};

using TrackList = engine::Array<ZellTrack>;

}  // namespace tessarine
