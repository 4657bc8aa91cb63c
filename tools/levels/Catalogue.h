// Makes all the packs to their plans: no level like another, and each run from easy to hard.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

struct Pack {
    std::string_view name;
    std::vector<std::string> levels;
};

// The result depends on the seed alone, not on the number of threads. Writes a line a run to the log, and
// throws std::runtime_error if a plan cannot be met.
std::vector<Pack> makeCatalogue(int seed, int threads, std::ostream& log);

// The C++ file that defines the game's arrays.
std::string catalogueSource(const std::vector<Pack>& packs);

}  // namespace levels
