#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/FakeApp.h"
#include "screenshot/ImageWriter.h"
#include "support/TestFolder.h"

namespace mv::test {

// One run's records on fake ports, with a program folder of its own (removed afterwards).
struct FakeRun : FakeApp {
    explicit FakeRun(std::uint32_t startTick = 0) : FakeApp({}, startTick) {
        app.programFolder = folder;
        app.settings.SaveFolder = folder;
        app.AppTitle = "Mirvalto  for KARVU Client 2.0    Ver.2.20";
    }
    // Shots may still be on their way into the folder, which goes before the run's records:
    // the writer ends first (Windows deletes no file that is open, and a folder that changes
    // while it is removed may never be gone).
    ~FakeRun() {
        if (app.imageWriter) {
            app.imageWriter->finish(ImageWriter::kCloseWait);
        }
    }

    TestFolder dir;
    std::string folder = dir.path();
};

}  // namespace mv::test
