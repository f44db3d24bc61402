/*
 * Gives the widget tests a whole App that runs on fakes. FakeRun makes a temporary folder, points
 * the App's folders and ports at it and at its own fake members, and deletes the folder at the
 * end. Tests read back what was logged through debugLines and logged, which go to the file afresh
 * on each call.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Cp932.h"
#include "app/TextFile.h"
#include "platform/SystemInfo.h"
#include "platform/fake/FakeWindowSystem.h"
#include "platform/fake/RecordingPopup.h"
#include "platform/fake/RecordingShell.h"
#include "platform/fake/RecordingSound.h"
#include "platform/fake/ScriptedQuestions.h"
#include "platform/fake/VirtualClock.h"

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
    FakeRun() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv-ui-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in pattern itself; on failure the folder
        // stays empty.
        folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
        app.programFolder = folder;
        app.settings.SaveFolder = folder;
        app.AppTitle = "Mirvalto  for KARVU Client 2.0    Ver.2.20";
        // The App gets pointers to members of this object, so a FakeRun must not be copied or
        // moved.
        app.ports = {&clock, &questions, &sound, &shell, &popup, &windows, &systemInfo};
    }
    ~FakeRun() {
        std::error_code ec;
        // The error_code form reports a failed removal without throwing, as an exception leaving a
        // destructor would end the test program.
        std::filesystem::remove_all(folder, ec);
    }

    // The debug log's lines without their date and time.
    std::vector<std::string> debugLines() const {
        std::vector<std::string> lines;
        auto bytes = readFileBytes(folder + "/debug.txt");
        if (!bytes) {
            return lines;
        }
        const std::string text = fromCp932(bytes.value());
        std::size_t start = 0;
        // Only text closed by CR LF counts as a line: "A\r\nB\r\nC" gives A and B.
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            std::string line = text.substr(start, end - start);
            // "yyyy/mm/dd hh:mm:ss " opens each entry.
            if (line.size() > 20 && line[4] == '/' && line[13] == ':') {
                // "2007/03/09 21:05:07 second" becomes "second". Later lines of a multi-line entry
                // have no stamp and stay whole, and so does an entry with empty text, being just
                // 20 long.
                line = line.substr(20);
            }
            lines.push_back(line);
        }
        return lines;
    }
    // The whole line must match, so an entry of several lines is asked for line by line.
    bool logged(const std::string& line) const {
        for (const auto& l : debugLines()) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

    std::string folder;
    VirtualClock clock;
    ScriptedQuestions questions;
    RecordingSound sound;
    RecordingShell shell;
    RecordingPopup popup;
    FakeWindowSystem windows;
    SilentSystemInfo systemInfo;
    // Declared last, so it is destroyed before the ports it points to.
    App app;
};

}  // namespace mv::test
