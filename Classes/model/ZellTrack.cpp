/*
 * Keeps the drawn path of one track and its state, asking the board before a cell is appended.
 * addNode first cuts the path through removeNodes and then appends, so moving back over the path
 * shortens it. The board must be set as delegate before any drag reaches the track.
 */
#include "Classes/model/ZellTrack.h"

namespace tessarine {

bool ZellTrack::initWithNodes(Node* start, Node* end, int index) {
    m_pNodes = engine::makeRef<NodeList>();
    m_pStartNode = start;
    m_pEndNode = end;
    m_nState = TrackState::Idle;
    m_nRestoreIndex = index;
    m_pRestoreNode = nullptr;
    return true;
}

void ZellTrack::startConnect(Node* cell) {
    m_nState = TrackState::Started;
    m_pGridContextDelegate->connectStarted(cell);
}

void ZellTrack::addNode(Node* cell) {
    if (!cell) {
        return;
    }
    // The cut may drop the path's own reference to this very cell.
    const engine::Ref<Node> added = cell;
    // With a path of A, B, C, D, adding B again cuts B, C and D and then appends B, leaving A, B.
    // The cut stands even if the board then refuses the cell.
    removeNodes(added);
    if (!m_pGridContextDelegate->canPass(added, this)) {
        return;
    }
    if (compareNode(added, m_pEndNode)) {
        m_pNodes->add(m_pEndNode);
        // The end dot alone is no connection; at least one cell must come before it.
        if (m_pNodes->size() > 1) {
            m_nState = TrackState::Connected;
        }
    } else {
        m_pNodes->add(added);
        m_pGridContextDelegate->nodeAdded(added, this);
    }
}

void ZellTrack::removeNodes(const Node* cell) {
    if (compareNode(cell, m_pStartNode)) {
        m_pNodes->clear();
    } else if (m_nState == TrackState::Started && compareNode(cell, m_pEndNode)) {
        // Once swapped, the touched dot is the start, so addNode appends it as an ordinary first
        // cell instead of taking it for the end.
        std::swap(m_pStartNode, m_pEndNode);
        m_pNodes->clear();
    } else {
        const int position = findCell(*m_pNodes, cell);
        // Each removal moves the later cells down to the same position, so the position stays
        // fixed until nothing is left there.
        while (Node* removed = m_pNodes->at(position)) {
            removeNode(removed);
        }
    }
}

void ZellTrack::removeNode(Node* cell) {
    m_pGridContextDelegate->nodeRemoved(cell, this);
    m_pNodes->remove(cell);
}

engine::Ref<ZellTrack> ZellTrack::copy() const {
    auto twin = engine::makeRef<ZellTrack>();
    twin->m_pStartNode = m_pStartNode->copy();
    twin->m_pEndNode = m_pEndNode->copy();
    twin->m_nState = m_nState;
    twin->m_pNodes = m_pNodes->copy();
    twin->m_pGuideNodes = m_pGuideNodes ? m_pGuideNodes->copy() : nullptr;
    twin->m_pGridContextDelegate = m_pGridContextDelegate;
    twin->m_trackColor = m_trackColor;
    twin->m_nRestoreIndex = m_nRestoreIndex;
    return twin;
}

bool ZellTrack::isCorrect() const {
    // Order is not compared. As addNode cuts before it appends, its path holds no cell twice, so
    // equal sizes and membership mean the same set of cells. The solution must be set.
    return m_pNodes->size() == m_pGuideNodes->size() &&
           std::ranges::all_of(*m_pNodes,
                               [this](const Node* cell) { return holdsCell(*m_pGuideNodes, cell); });
}

}  // namespace tessarine
