// The desktop game up to its first frame. It takes the game's options.
#include <GLES2/gl2.h>

#include "Measures.h"
#include "desktop/Host.h"

int main(int argc, char** argv) {
    try {
        desktop::Host host(desktop::parseOptions(argc, argv).value());
        host.step();
        glFinish();
        benchmark::reportLaunch(benchmark::nowMs(), 0);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "launch_game: %s\n", error.what());
        return 1;
    }
}
