// Proves with a SAT solver that a puzzle has no solution but the stored one.
#pragma once

#include "tools/levels/Puzzle.h"

namespace levels {

enum class Verdict { Unique, Ambiguous, Undecided };

inline constexpr int kNoConflictLimit = -1;

// Any way to connect all pairs and fill the board counts, also with paths that run alongside themselves;
// closed loops do not. Undecided means that a search ran into the limit, which counts the solver's
// conflicts and not seconds, so that the verdict is the same on every machine.
Verdict checkUniqueness(const Puzzle& puzzle, int conflictLimit = kNoConflictLimit);

}  // namespace levels
