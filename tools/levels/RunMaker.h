// Fills one run after another with levels in order of difficulty, and remembers them so that none repeats.
#pragma once

#include <vector>

#include "tools/levels/Pattern.h"
#include "tools/levels/Plan.h"
#include "tools/levels/Puzzle.h"
#include "tools/levels/Random.h"

namespace levels {

class RunMaker {
public:
    explicit RunMaker(int threads) : m_threads(threads) {}

    // No level made from now on will resemble this one.
    void avoid(const Puzzle& puzzle) { m_taken.emplace_back(puzzle); }

    // firstLevel is the number that the run's first level has in its pack. Throws std::runtime_error if
    // there seem to be too few different puzzles for the run.
    std::vector<Puzzle> make(const Run& run, int firstLevel, Random& random);

private:
    int m_threads;
    std::vector<Pattern> m_taken;  // also the misfits, which are not worth trying twice
};

}  // namespace levels
