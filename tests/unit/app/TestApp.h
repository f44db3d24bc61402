#pragma once

#include "run/App.h"
#include "support/FakePorts.h"

namespace mv::test {

// An App wired to the test doubles of the ports.
struct TestApp : FakePorts {
    explicit TestApp(const std::string& folder, LocalTime start = {2007, 3, 9, 21, 5, 7, 0},
                     std::uint32_t startTick = 0)
        : FakePorts(startTick, start) {
        app.ports = ports();
        app.programFolder = folder;
    }
    App app;
};

}  // namespace mv::test
