/*
 * Steps the host until it reports the end, and turns a std::exception into a message on standard
 * error and a failing exit status.
 */
#include <cstdio>
#include <cstdlib>

#include "desktop/Host.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = desktop::parseOptions(argc, argv)) {
            desktop::Host host(*options);
            while (host.step()) {
            }
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessarine: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
