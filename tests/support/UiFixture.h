#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/FakeApp.h"
#include "support/TestFolder.h"

namespace mv::test {

// One run's records on fake ports, with a program folder of its own (removed afterwards).
struct FakeRun : FakeApp {
    explicit FakeRun(std::uint32_t startTick = 0) : FakeApp({}, startTick) {
        app.programFolder = folder;
        app.settings.SaveFolder = folder;
        app.AppTitle = "Mirvalto  for KARVU Client 2.0    Ver.2.20";
    }

    TestFolder dir;
    std::string folder = dir.path();
};

}  // namespace mv::test
