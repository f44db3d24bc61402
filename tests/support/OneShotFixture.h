#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/TextFile.h"
#include "commands/ReadCommand.h"
#include "config/ConfigReader.h"
#include "platform/fake/FakeWindowSystem.h"
#include "support/TestFolder.h"

namespace mv::test {

// A program folder and a desktop for the one-shot commands (--read, --learn, --locate); the game's
// window is the test's to add. With available false there is no desktop at all.
class OneShotFixture : public ::testing::Test {
  protected:
    std::unique_ptr<WindowSystem> openWindows() {
        return available ? std::make_unique<FakeWindowSystem>(windows) : nullptr;
    }

    void clearOutput() {
        out.str("");
        err.str("");
    }

    // What `mirvalto --read` prints now.
    std::string read() {
        std::ostringstream readOut, readErr;
        ReadCommand::run(
            {"--read"}, home, [this] { return openWindows(); }, readOut, readErr);
        return readOut.str();
    }

    // The configuration file's bytes; empty when there is none.
    std::string config() const {
        auto bytes = readFileBytes(folder.file(kConfigFileName));
        return bytes ? bytes.value() : std::string();
    }

    TestFolder folder;
    std::string home = folder.path();
    FakeWindowSystem windows;
    WindowHandle game;
    bool available = true;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace mv::test
