// The one source of chance, so that a test can seed it.
#pragma once

#include <random>

namespace engine {

inline std::mt19937& randomGenerator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace engine
