// Seeded random numbers that are the same with every standard library, which its distributions and
// std::shuffle do not promise.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

namespace levels {

class Random {
public:
    Random(std::initializer_list<int> seeds) {
        std::seed_seq sequence(seeds);
        m_engine.seed(sequence);
    }

    // From 0 to limit - 1.
    int below(int limit) { return static_cast<int>((std::uint64_t{next()} * limit) >> 32U); }

    bool coin() { return below(2) == 0; }

    // From 0 up, half as likely with every halfLife further.
    int decaying(int halfLife) {
        const int halvings = std::countr_zero(next());
        return halvings * halfLife + below(halfLife);
    }

    template <typename T>
    int indexInto(const std::vector<T>& items) {
        return below(static_cast<int>(items.size()));
    }

    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (int count = static_cast<int>(items.size()); count > 1; --count) {
            std::swap(items[count - 1], items[below(count)]);
        }
    }

private:
    std::uint32_t next() { return static_cast<std::uint32_t>(m_engine()); }

    std::mt19937 m_engine;
};

}  // namespace levels
