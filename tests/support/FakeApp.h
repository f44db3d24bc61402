#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "run/App.h"
#include "support/DebugEntries.h"
#include "support/FakePorts.h"

namespace mv::test {

// The virtual clock's own start: 2007/03/09 21:05:07.
inline constexpr LocalTime kFakeStartTime{2007, 3, 9, 21, 5, 7, 0};

// The run-wide record on the fake ports, in the program folder given (a fixture with a folder
// of its own sets it once that folder exists): the one way the tests build an App.
// startTick: the millisecond counter at the start (near 2^32 to test its wrap).
struct FakeApp : FakePorts {
    explicit FakeApp(std::string folder = {}, std::uint32_t startTick = 0,
                     LocalTime start = kFakeStartTime)
        : FakePorts(startTick, start) {
        app.ports = ports();
        app.programFolder = std::move(folder);
    }

    // The debug log's entries without their date and time, and whether it holds one.
    std::vector<std::string> debugLines() const { return debugEntries(app.programFolder); }
    bool logged(const std::string& line) const { return debugLogged(app.programFolder, line); }

    App app;
};

}  // namespace mv::test
