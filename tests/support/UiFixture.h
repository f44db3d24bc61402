#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/App.h"
#include "support/DebugEntries.h"
#include "support/FakePorts.h"
#include "support/TestFolder.h"

namespace mv::test {

// One run's records on fake ports, with a program folder of its own (removed afterwards).
struct FakeRun : FakePorts {
    // startTick: the millisecond counter at the start (near 2^32 to test its wrap).
    explicit FakeRun(std::uint32_t startTick = 0) : FakePorts(startTick) {
        app.programFolder = folder;
        app.settings.SaveFolder = folder;
        app.AppTitle = "Mirvalto  for KARVU Client 2.0    Ver.2.20";
        app.ports = ports();
    }
    // The debug log's entries without their date and time.
    std::vector<std::string> debugLines() const { return debugEntries(folder); }
    bool logged(const std::string& line) const { return debugLogged(folder, line); }

    TestFolder dir;
    std::string folder = dir.path();
    App app;
};

}  // namespace mv::test
