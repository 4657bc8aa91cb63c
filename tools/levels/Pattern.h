// The picture that a puzzle's solution draws, without its colours, for finding levels that repeat.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/levels/Puzzle.h"

namespace levels {

class Pattern {
public:
    explicit Pattern(const Puzzle& puzzle);

    // True if, rotated or mirrored to fit best, the two differ in less than a fifth of their cells. Moving
    // a dot by one cell makes another puzzle, but not one that feels new.
    bool resembles(const Pattern& other) const;

private:
    struct View {
        int columns = 0;
        std::vector<std::uint8_t> sides;  // by cell: one bit for each side that a path passes through
    };

    static View viewOf(const Puzzle& puzzle, unsigned symmetry);

    std::array<View, 8> m_views;
};

}  // namespace levels
