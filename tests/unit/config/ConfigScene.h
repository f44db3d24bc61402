#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run/App.h"
#include "app/Cp932.h"
#include "config/ConfigText.h"
#include "support/FakeApp.h"
#include "support/TestFolder.h"

namespace mv {
// Failure messages show a record as the file would hold it.
inline void PrintTo(const Settings& s, std::ostream* os) {
    *os << "\n" << configText(s, "");
}
}  // namespace mv

namespace mv::test {

inline const char* kTestTitle = "Mirvalto Test Title";

// Lines of a UTF-8 text split at CR LF; a text ending in CR LF gives a last empty element.
inline std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        out.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    out.push_back(text.substr(from));
    return out;
}

inline std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\r\n" : "") + lines[i];
    return out;
}

// A program folder of its own, with the ports a configuration call needs.
struct ConfigScene : FakeApp {
    TestFolder folder;
    std::filesystem::path dir = folder.path();

    ConfigScene() {
        app.programFolder = dir.string();
        app.AppTitle = kTestTitle;
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::string bytes(const std::string& name) const { return readBytes(path(name)); }
    std::string text(const std::string& name) const { return fromCp932(bytes(name)); }
    void writeText(const std::string& name, const std::string& utf8) const {
        writeBytes(path(name), toCp932(utf8));
    }
    std::string debugLog() const { return text("debug.txt"); }

    // The file a reset in full-screen mode writes here, as code page 932 bytes.
    std::string defaultBytes() const {
        std::string golden = readBytes(MV_TEST_DATA "/config/default-fullscreen.ini");
        const std::string mark = "@PROGRAM_FOLDER@";
        golden.replace(golden.find(mark), mark.size(), app.programFolder);
        return golden;
    }
    // The same as UTF-8 lines; element 0 is line 1, the last one the empty end.
    std::vector<std::string> defaultLines() const { return splitCrLf(fromCp932(defaultBytes())); }

    std::vector<std::string> questionTexts() const {
        std::vector<std::string> out;
        for (const auto& q : questions.asked())
            out.push_back(q.text);
        return out;
    }
};

}  // namespace mv::test
