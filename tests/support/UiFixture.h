#pragma once

#include <string>
#include <vector>

#include "app/App.h"
#include "platform/SystemInfo.h"
#include "platform/fake/FakeWindowSystem.h"
#include "platform/fake/RecordingPopup.h"
#include "platform/fake/RecordingShell.h"
#include "platform/fake/RecordingSound.h"
#include "platform/fake/ScriptedMouseButtons.h"
#include "platform/fake/ScriptedQuestions.h"
#include "platform/fake/VirtualClock.h"
#include "support/DebugEntries.h"
#include "support/TestFolder.h"

namespace mv::test {

// A computer that tells nothing about itself.
class SilentSystemInfo : public SystemInfo {
  public:
    OperatingSystemInfo operatingSystem() override { return {}; }
    std::vector<ProcessorInfo> processors() override { return {}; }
    std::vector<CacheInfo> caches() override { return {}; }
    std::vector<VideoControllerInfo> videoControllers() override { return {}; }
    ComputerSystemInfo computerSystem() override { return {}; }
    std::optional<MemoryStatus> memoryStatus() override { return std::nullopt; }
};

// One run's records on fake ports, with a program folder of its own (removed afterwards).
struct FakeRun {
    // startTick: the millisecond counter at the start (near 2^32 to test its wrap).
    explicit FakeRun(std::uint32_t startTick = 0) : clock(startTick) {
        app.programFolder = folder;
        app.settings.SaveFolder = folder;
        app.AppTitle = "Mirvalto  for KARVU Client 2.0    Ver.2.20";
        app.ports = {&clock, &questions, &sound, &shell, &popup, &windows, &systemInfo, &mouse};
    }
    // The debug log's entries without their date and time.
    std::vector<std::string> debugLines() const { return debugEntries(folder); }
    bool logged(const std::string& line) const { return debugLogged(folder, line); }

    TestFolder dir;
    std::string folder = dir.path();
    VirtualClock clock;
    ScriptedQuestions questions;
    RecordingSound sound;
    RecordingShell shell;
    RecordingPopup popup;
    FakeWindowSystem windows;
    SilentSystemInfo systemInfo;
    ScriptedMouseButtons mouse{clock};
    App app;
};

}  // namespace mv::test
