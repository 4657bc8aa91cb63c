/*
 * Fills a run with puzzles that differ from those already taken and rise in difficulty around a
 * hand-made level. make draws a batch on several threads, then sorts out repeats on its own
 * thread. Once no recipe is open it orders the drafts and replaces one misfit at a time until the
 * line-up holds. Patterns gather in m_taken, a member, so later calls on the same RunMaker avoid
 * them too.
 */
#include "tools/levels/RunMaker.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <limits>
#include <stdexcept>

#include "tools/levels/Difficulty.h"
#include "tools/levels/Generator.h"
#include "tools/levels/PuzzleText.h"

namespace levels {
namespace {

constexpr int kMostRounds = 2000;

struct Draft {
    Recipe recipe;
    Puzzle puzzle;
    int difficulty = 0;
};

// Every puzzle has a seed of its own, so it does not matter which thread makes it.
std::vector<Draft> draw(const std::vector<Recipe>& recipes, int seed, int threads) {
    std::vector<Draft> drafts(recipes.size());
    std::atomic<int> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, which writes only that draft, so the
        // vector needs no lock.
        for (int i = next++; i < std::ssize(recipes); i = next++) {
            Random random{seed, i};
            const Puzzle puzzle = generate(recipes[i], random);
            drafts[i] = {.recipe = recipes[i], .puzzle = puzzle, .difficulty = difficulty(puzzle)};
        }
    };
    // Declared after the data that work refers to, so it is destroyed first. Should get() throw,
    // the remaining futures still wait for their threads before that data goes.
    std::vector<std::future<void>> workers(threads);
    std::ranges::generate(workers, [&] { return std::async(std::launch::async, work); });
    for (std::future<void>& worker : workers) {
        // Rethrows what generate threw in the worker, such as a recipe that found no puzzle.
        worker.get();
    }
    return drafts;
}

// In a full, sorted run, finds a draft that may not stand where its difficulty puts it.
std::vector<Draft>::const_iterator findMisfit(const std::vector<Draft>& drafts, const Run& run,
                                              int firstLevel) {
    const int pinnedLevel = run.handMade.level;
    // Without a hand-made level both values are 0, so no level comes before it and no difficulty
    // falls below it.
    const int pinnedDifficulty = pinnedLevel != 0 ? difficulty(parsePuzzle(run.handMade.text)) : 0;
    int level = firstLevel;
    for (auto draft = drafts.begin(); draft != drafts.end(); ++draft, ++level) {
        // Steps over the number that the hand-made level holds: if that is level 1, the first
        // draft stands at level 2.
        level += level == pinnedLevel ? 1 : 0;
        const bool outOfOrder =
            level < pinnedLevel ? draft->difficulty > pinnedDifficulty : draft->difficulty < pinnedDifficulty;
        if (outOfOrder || (level <= kTutorialLevels && hasWalls(draft->puzzle))) {
            return draft;
        }
    }
    return drafts.end();
}

std::vector<Puzzle> lineUp(const std::vector<Draft>& drafts, const Run& run, int firstLevel) {
    std::vector<Puzzle> puzzles(drafts.size());
    std::ranges::transform(drafts, puzzles.begin(), &Draft::puzzle);
    if (run.handMade.level != 0) {
        // The offset is within the run: level 24 in a run that starts at 20 goes in at index 4,
        // after four drafts.
        puzzles.insert(puzzles.begin() + (run.handMade.level - firstLevel), parsePuzzle(run.handMade.text));
    }
    return puzzles;
}

}  // namespace

// Each round draws a puzzle for every open recipe. A recipe is open again if its puzzle repeats or misfits.
std::vector<Puzzle> RunMaker::make(const Run& run, int firstLevel, Random& random) {
    std::vector<Recipe> open = recipesFor(run, random);
    std::vector<Draft> kept;
    for (int round = 0; round < kMostRounds; ++round) {
        const std::vector<Draft> drafts =
            draw(open, random.below(std::numeric_limits<int>::max()), m_threads);
        open.clear();
        // Goes by recipe order, not by which thread finished first. Of two drafts in a batch that
        // look alike, the earlier one stays.
        for (const Draft& draft : drafts) {
            const Pattern pattern(draft.puzzle);
            if (std::ranges::any_of(m_taken,
                                    [&](const Pattern& taken) { return pattern.resembles(taken); })) {
                open.push_back(draft.recipe);
            } else {
                m_taken.push_back(pattern);
                kept.push_back(draft);
            }
        }
        // Level numbers mean something only when the run is full, so misfits wait until then.
        if (!open.empty()) {
            continue;
        }

        // Stable, so drafts of equal difficulty keep a reproducible order.
        std::ranges::stable_sort(kept, {}, &Draft::difficulty);
        const auto misfit = findMisfit(kept, run, firstLevel);
        if (misfit == kept.end()) {
            return lineUp(kept, run, firstLevel);
        }
        // Copied before erase, which invalidates the iterator. The misfit's pattern stays in
        // m_taken, so its replacement must look different.
        open.push_back(misfit->recipe);
        kept.erase(misfit);
    }
    throw std::runtime_error("too few different puzzles fit the run");
}

}  // namespace levels
