/*
 * Runs ReadCommand against a fake window that shows 125, 5678 and 1234567 and checks what it
 * prints, what it returns and that it leaves the home folder as it was. The folder starts without
 * a configuration, so the command falls back to default areas and patterns unless a test writes
 * one. Most tests go through the fixture's helper; the one about a failing copy calls the command
 * directly in order to hand it a different window system.
 */
#include <gtest/gtest.h>

#include <new>
#include <sstream>

#include "run/App.h"
#include "commands/ReadCommand.h"
#include "config/ConfigReader.h"
#include "platform/fake/FakeWindowSystem.h"
#include "platform/fake/GameScreen.h"
#include "support/ProgramConfig.h"
#include "support/OneShotFixture.h"

namespace mv {
namespace {

class ReadCommandTest : public test::OneShotFixture {
  protected:
    void SetUp() override {
        game = windows.addWindow(kDefaultTargetWindowName,
                                 GameScreen::render(Settings{}, {125, 5678, 1234567}));
    }

    int run(std::vector<std::string> args) {
        clearOutput();
        return ReadCommand::run(
            args, home, [this] { return openWindows(); }, out, err);
    }

    // The qualified name is required: inside the class this method hides the free function of the
    // same name.
    void writeConfig(const Settings& settings) { test::writeConfig(home, settings); }
};

TEST_F(ReadCommandTest, PrintsTheThreeReadingsAndWritesNothing) {
    EXPECT_EQ(run({"--read"}), ReadCommand::kAllRead);
    EXPECT_EQ(out.str(), "level: 125\nexp: 5678\nmoney: 1234567\n");
    // Neither a configuration nor a log may appear in the folder as a side effect of reading.
    EXPECT_TRUE(test::names(home).empty());
}

TEST_F(ReadCommandTest, MissingWindowOrDisplayIsExitCodeTwo) {
    windows.setTitle(game, "KARVU Client 2.1");
    EXPECT_EQ(run({"--read"}), ReadCommand::kNoWindow);
    EXPECT_EQ(out.str(), "");
    // The message names the title that was sought, not the one found on the desktop.
    EXPECT_NE(err.str().find("KARVU Client 2.0"), std::string::npos);

    windows.setTitle(game, kDefaultTargetWindowName);
    available = false;
    EXPECT_EQ(run({"--read"}), ReadCommand::kNoWindow);
}

TEST_F(ReadCommandTest, UsesTheConfiguredTargetAndAreas) {
    Settings s;
    s.TargetWindowName = "KARVU Client 3.0";
    // With the default width of 74 the area would end at 780 + 74 = 854.
    s.CaptureArea[2].sx = 780;  // the money area now leaves the 800-pixel client area
    writeConfig(s);
    const auto before = test::names(home);
    windows.setTitle(game, "KARVU Client 3.0");

    EXPECT_EQ(run({"--read", "--home", home}), ReadCommand::kSomeFailed);
    // One failed area costs only its own value; the other two are still printed, and the exit code
    // reports the failure.
    EXPECT_EQ(out.str(), "level: 125\nexp: 5678\nmoney: -\n");
    EXPECT_EQ(test::names(home), before);
}

TEST_F(ReadCommandTest, UnreadableConfigurationMeansDefaultsAndStaysAsItIs) {
    test::writeBytes(folder.file(kConfigFileName), "not a configuration\r\n");
    EXPECT_EQ(run({"--read"}), ReadCommand::kAllRead);
    EXPECT_EQ(out.str(), "level: 125\nexp: 5678\nmoney: 1234567\n");
    EXPECT_EQ(test::names(home), std::vector<std::string>{kConfigFileName});
    // 19 characters plus CR LF make 21 bytes, so the file was neither repaired nor replaced by
    // defaults.
    EXPECT_EQ(test::readBytes(folder.file(kConfigFileName)).size(), 21u);
}

TEST_F(ReadCommandTest, DumpAddsEachAreasPatternText) {
    // The options are given in reverse here: their order does not matter.
    EXPECT_EQ(run({"--dump", "--read"}), ReadCommand::kAllRead);
    std::istringstream lines(out.str());
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) {
        got.push_back(line);
    }
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[2], "money: 1234567");
    // Each pixel column takes four characters, so the lengths follow from the default widths: 30,
    // 38 and 74 columns give 120, 152 and 296.
    const std::pair<const char*, std::size_t> patterns[] = {
        {"level pattern: ", 120}, {"exp pattern: ", 152}, {"money pattern: ", 296}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string prefix = patterns[i].first;
        ASSERT_EQ(got[3 + i].rfind(prefix, 0), 0u) << got[3 + i];
        EXPECT_EQ(got[3 + i].size(), prefix.size() + patterns[i].second);
    }
    // The level glyph "1" starts the level area's text: two blank columns, then its stroke.
    EXPECT_EQ(got[3].substr(15, 24), Settings{}.ReferencePattern[1][0]);
}

// A desktop whose copies fail as an allocation may: the reading reports why and fails.
class FailingCopies : public WindowSystem {
  public:
    // Borrows the fixture's windows, which must outlive this object; the command owns and destroys
    // only the wrapper.
    explicit FailingCopies(FakeWindowSystem& windows) : m_windows(windows) {}
    WindowHandle findWindow(const std::string& title) override {
        return m_windows.findWindow(title);
    }
    WindowHandle foregroundWindow() override { return m_windows.foregroundWindow(); }
    WindowRect windowRect(WindowHandle window) override { return m_windows.windowRect(window); }
    WindowRect clientRect(WindowHandle window) override { return m_windows.clientRect(window); }
    // The one call that is not forwarded: the window is still found and measured, so the failure
    // strikes in the middle of the reading.
    PixelBlock copyArea(WindowHandle, bool, int, int, int, int) override { throw std::bad_alloc(); }
    bool areaOnScreen(WindowHandle window, bool clientArea, int sx, int sy, int width,
                      int height) override {
        return m_windows.areaOnScreen(window, clientArea, sx, sy, width, height);
    }

  private:
    FakeWindowSystem& m_windows;
};

TEST_F(ReadCommandTest, AFailureInsideTheReadingIsReportedAndExitsOne) {
    EXPECT_EQ(ReadCommand::run(
                  {"--read"}, home, [this] { return std::make_unique<FailingCopies>(windows); },
                  out, err),
              ReadCommand::kSomeFailed);
    // The end of the line is the exception's own what() text, as libstdc++ and libc++ word it.
    EXPECT_EQ(err.str(), "mirvalto: the reading failed: std::bad_alloc\n");
}

TEST_F(ReadCommandTest, RejectsUnknownArguments) {
    EXPECT_EQ(run({"--read", "--verbose"}), ReadCommand::kBadArguments);
    EXPECT_EQ(run({"--read", "--home"}), ReadCommand::kBadArguments);
    EXPECT_NE(err.str().find("usage"), std::string::npos);
    // Arguments are rejected before any reading is printed.
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace mv
