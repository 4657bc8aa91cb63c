// One cell of the board. Row 0 is the bottom row. Cells compare by value.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/core/Array.h"

namespace tessarine {

class Node final : public engine::Object {
public:
    explicit Node(int column = 0, int row = 0) : m_nColumn(column), m_nRow(row) {}

    int getColumn() const { return m_nColumn; }
    void setColumn(int column) { m_nColumn = column; }
    int getRow() const { return m_nRow; }
    void setRow(int row) { m_nRow = row; }

    engine::Ref<Node> copy() const { return engine::makeRef<Node>(m_nColumn, m_nRow); }

    // In orthogonal steps: 0 to an equal cell, 1 to a neighbour.
    int distanceTo(const Node* other) const {
        return std::abs(m_nColumn - other->m_nColumn) + std::abs(m_nRow - other->m_nRow);
    }

private:
    int m_nColumn;
    int m_nRow;
};

using NodeList = engine::Array<Node>;

// The position of the first cell equal to `cell`, or -1.
inline int findCell(const NodeList& cells, const Node* cell) {
    const auto found =
        std::ranges::find_if(cells, [cell](const Node* held) { return held->distanceTo(cell) == 0; });
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

inline bool holdsCell(const NodeList& cells, const Node* cell) {
    return findCell(cells, cell) >= 0;
}

}  // namespace tessarine
