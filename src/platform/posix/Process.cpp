#include "platform/Process.h"

#include <malloc.h>

namespace mv::process {

std::vector<std::string> arguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void boundMemoryPools() {
    // The main thread's pool and one that every other thread shares.
    (void)::mallopt(M_ARENA_MAX, 2);
}

}  // namespace mv::process
