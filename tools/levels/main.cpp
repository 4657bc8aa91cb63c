// make_levels OUTPUT THREADS: writes the source of the level catalogue.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "tools/levels/Catalogue.h"

namespace {

// Saved progress goes by level number, so another seed would give players' marks to other puzzles.
constexpr int kSeed = 1050;

// A run that fails leaves the old catalogue whole.
void replaceFile(const std::string& path, const std::string& text) {
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + draft);
    }
    std::filesystem::rename(draft, path);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const long threads = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 0;
        if (threads < 1) {
            throw std::invalid_argument("expected an output file and a number of threads");
        }
        replaceFile(argv[1], levels::catalogueSource(
                                 levels::makeCatalogue(kSeed, static_cast<int>(threads), std::clog)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "make_levels: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
