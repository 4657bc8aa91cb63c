/*
 * Runs the board: it builds the tracks of a level and turns touches into changes of their paths. A
 * touch picks m_pCurrentTrack, moves extend or shorten it, and canPass cuts the other tracks in
 * its way after putting a backup into m_pRestoreTracks. endDrag closes the drag: it plays the note
 * if one is due, puts back the tracks that are no longer crossed, and clears the backups and the
 * current track.
 */
#include "Classes/model/ZellGrid.h"

#include <cstdio>

#include "Classes/platform/SoundManager.h"
#include "engine/core/Text.h"

namespace tessarine {
namespace {

constexpr int kNoteCount = 11;

// Path and state change together, as a shortened path must not keep the state it had before.
void cut(ZellTrack& track, const Node* cell) {
    track.removeNodes(cell);
    track.m_nState = TrackState::Idle;
}

}  // namespace

bool ZellGrid::initWithLevel(LevelInfo* info) {
    m_pLevelInfo = info;
    // The column count must be set before the first cellAt, which divides by it.
    m_nGridNumber = info->getGridNumber();
    m_nGridRow = info->getGridRow();
    m_pTracks = engine::makeRef<TrackList>();
    m_pRestoreTracks = engine::makeRef<TrackList>();
    m_nMoveCount = 0;
    m_pBridgeNode = cellAt(info->getBridge());
    m_pBridgeSecondNode = cellAt(info->getBridgeSecond());
    m_pBridgeThirdNode = cellAt(info->getBridgeThird());
    m_pBridgeFourNode = cellAt(info->getBridgeFour());

    for (int k = 0; k < info->getCount(); ++k) {
        const _CoupleInfo& couple = info->getLpInfo()[k];
        const auto track = engine::makeRef<ZellTrack>();
        track->setGridContextDelegate(this);
        // The index k is also the track's position in m_pTracks. restore relies on such a position
        // when it replaces a track.
        track->initWithNodes(cellAt(couple.start), cellAt(couple.end), k);
        track->m_pGuideNodes = engine::makeRef<NodeList>();
        if (const _GuideInfo* guides = info->getGuideInfo(); guides && guides[k].cells) {
            for (const engine::Integer* index : *guides[k].cells) {
                track->m_pGuideNodes->add(cellAt(index->value()));
            }
        }
        m_pTracks->add(track);
    }
    return true;
}

// Cells are numbered row by row: with 5 columns, cell 22 is column 2, row 4. Without columns the
// result is column 0, row 0, which avoids a division by zero.
engine::Ref<Node> ZellGrid::cellAt(int index) const {
    auto cell = engine::makeRef<Node>();
    if (m_nGridNumber > 0) {
        cell->setColumn(index % m_nGridNumber);
        cell->setRow(index / m_nGridNumber);
    }
    return cell;
}

// An unused slot holds 0 and so becomes column 0, row 0. The test drops the whole first column and
// bottom row, so a bridge counts only inside them: with 5 columns, 16 is column 1, row 3, and
// exists.
std::array<const Node*, 4> ZellGrid::bridges() const {
    const auto existing = [](const Node* slot) {
        return slot->getColumn() > 0 && slot->getRow() > 0 ? slot : nullptr;
    };
    return {existing(m_pBridgeNode), existing(m_pBridgeSecondNode), existing(m_pBridgeThirdNode),
            existing(m_pBridgeFourNode)};
}

bool ZellGrid::isBridge(const Node* cell) const {
    return std::ranges::any_of(
        bridges(), [cell](const Node* bridge) { return bridge && ZellTrack::compareNode(bridge, cell); });
}

void ZellGrid::touchBegan(Node* cell) {
    // A drag whose end never arrived is closed first, so that its backups do not mix with those of
    // the new one.
    endDrag(cell);
    for (ZellTrack* track : *m_pTracks) {
        // A dot ends the search at once, even if an earlier track's path covers the cell. Only a
        // start on a dot counts as a move; picking up a path does not.
        if (track->hasDotAt(cell)) {
            beginOnDot(track, cell);
            return;
        }
        // Where two paths share a bridge, the later track takes the drag.
        if (track->covers(cell)) {
            m_pCurrentTrack = track;
        }
    }
    if (m_pCurrentTrack) {
        m_pCurrentTrack->startConnect(cell);
    }
}

void ZellGrid::touchBeganTutorial(Node* cell, int step) {
    endDrag(cell);
    // Steps count from 1 and are held to the tracks: with four tracks, step 0 gives the first and
    // step 9 the last.
    ZellTrack* forced = m_pTracks->at(std::min(std::max(step, 1), m_pTracks->size()) - 1);
    if (!forced) {
        return;
    }
    if (forced->hasDotAt(cell)) {
        beginOnDot(forced, cell);
    } else if (forced->covers(cell)) {
        // Unlike touchBegan, this does not call startConnect; the path stays as it is until the
        // next move.
        m_pCurrentTrack = forced;
    }
}

void ZellGrid::beginOnDot(ZellTrack* track, Node* dot) {
    ++m_nMoveCount;
    m_pCurrentTrack = track;
    track->startConnect(dot);
}

void ZellGrid::connectStarted(Node* cell) {
    if (m_pCurrentTrack) {
        m_pCurrentTrack->addNode(cell);
    }
}

void ZellGrid::touchMoved(Node* cell) {
    if (!m_pCurrentTrack) {
        return;
    }
    const NodeList& path = *m_pCurrentTrack->m_pNodes;
    // A connected path may only be pulled back by one cell.
    if (m_pCurrentTrack->isConnected() && !ZellTrack::compareNode(cell, path.at(path.size() - 2))) {
        return;
    }
    // Jumps and diagonals are ignored: from column 2, row 4 to column 3, row 3 the distance is 2.
    // The path thus grows through neighbouring cells only.
    if (!path.empty() && cell->distanceTo(path.last()) > 1) {
        return;
    }
    m_pCurrentTrack->m_nState = TrackState::Dragging;
    m_pCurrentTrack->addNode(cell);
}

void ZellGrid::touchMovedTutorial(Node* cell) {
    if (m_pCurrentTrack && holdsCell(*m_pCurrentTrack->m_pGuideNodes, cell)) {
        touchMoved(cell);
    }
}

// Answers whether the current track may enter the cell, and clears the way as it does so. The dots
// of other tracks block it, while their paths give way, except on a bridge, where both may lie.
bool ZellGrid::canPass(Node* cell, ZellTrack* /*track*/) {
    for (ZellTrack* other : *m_pTracks) {
        if (other == m_pCurrentTrack) {
            continue;
        }
        if (other->hasDotAt(cell)) {
            return false;
        }
        if (other->covers(cell)) {
            // The backup must be taken before the cut, as it holds the path that restore may put
            // back. m_pRestoreNode records where the drag crossed it.
            const auto backup = other->copy();
            backup->m_pRestoreNode = cell->copy();
            m_pRestoreTracks->add(backup);
            if (!isBridge(cell)) {
                cut(*other, cell);
            }
        }
    }
    return true;
}

void ZellGrid::touchEnded(Node* cell) {
    endDrag(cell);
}

bool ZellGrid::touchEndedTutorial(Node* cell) {
    return endDrag(cell);
}

// True when the track's note was due.
bool ZellGrid::endDrag(Node* cell) {
    if (!m_pCurrentTrack) {
        return false;
    }
    std::printf("m_nRestoreIndex : %i\n", m_pCurrentTrack->m_nRestoreIndex);
    const bool playsNote = m_pCurrentTrack->isConnected() && !m_bSkipSound;
    if (playsNote) {
        // The sounds repeat after eleven tracks: index 12 plays "1.wav".
        SoundManager::getInstance()->playSound(
            engine::format("%d.wav", m_pCurrentTrack->m_nRestoreIndex % kNoteCount));
    }
    // The flag silences one drag only.
    m_bSkipSound = false;
    // restore reads both the backups and the current track, so it has to run before they are
    // cleared.
    restore(cell);
    m_pRestoreTracks->clear();
    m_pCurrentTrack = nullptr;
    return playsNote;
}

void ZellGrid::restore(Node* /*cell*/) {
    for (const ZellTrack* backup : *m_pRestoreTracks) {
        // The drag still lies on the crossing, so the cut stands. If it was pulled back from there
        // before the release, the track is put back.
        if (m_pCurrentTrack->covers(backup->m_pRestoreNode)) {
            continue;
        }
        // The drag may have come to lie on a part of the track that the first cut had already taken away.
        const auto restored = backup->copy();
        // Bridge cells are no clash, since two paths may share them.
        const auto clash = std::ranges::find_if(*backup->m_pNodes, [this](const Node* cell) {
            return m_pCurrentTrack->covers(cell) && !isBridge(cell);
        });
        if (clash != backup->m_pNodes->end()) {
            // The clash points into the backup's path, so the cut is made on the copy.
            cut(*restored, *clash);
        }
        // The list now holds a new object, so a pointer to the replaced track must not be used any
        // more.
        m_pTracks->replace(backup->m_nRestoreIndex, restored);
    }
}

}  // namespace tessarine
