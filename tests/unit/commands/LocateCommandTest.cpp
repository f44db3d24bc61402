/*
 * Runs LocateCommand against a fake screen on which the three numbers may stand away from their
 * configured places. The usual path is to draw, read dashes at the old places, locate by the typed
 * values, and read again through the rewritten configuration. The tests compare the printed
 * rectangles, the exit code and the configuration text, since a run may change the lines of the
 * areas it found and has to leave the rest alone. Window, streams and home folder are fixture
 * state that carries over from one call to the next within a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/TextFile.h"
#include "commands/ReadCommand.h"
#include "config/ConfigReader.h"
#include "commands/LocateCommand.h"
#include "platform/fake/FakeWindowSystem.h"
#include "platform/fake/GameScreen.h"
#include "support/OneShotFixture.h"
#include "support/ProgramConfig.h"

namespace mv {
namespace {

class LocateCommandTest : public test::OneShotFixture {
  protected:
    void SetUp() override {
        // The configuration keeps the default areas, so numbers drawn elsewhere are unreadable
        // until a locate run has stored their new places.
        test::writeConfig(home, Settings{});
        game = windows.addWindow(kDefaultTargetWindowName, PixelBlock(1040, 807));
    }

    // The game's screen with the three numbers at these areas' places.
    void showAt(const std::array<CaptureRect, kAreaCount>& areas,
                const GameReadings& r = {125, 5678, 1234567}) {
        // Only the drawing gets these areas; the configuration on disk is not touched here.
        Settings drawn;
        drawn.CaptureArea = areas;
        windows.setClient(game, GameScreen::render(drawn, r, 1040, 807));
    }

    int locate(std::vector<std::string> args) {
        clearOutput();
        return LocateCommand::run(
            args, home, [this] { return openWindows(); }, out, err);
    }

    // The lines of the output before the time line.
    std::string areaLines() const {
        const std::string text = out.str();
        // The time line varies from run to run and is cut off, while the line break before it
        // stays. Without a time line rfind gives npos, npos + 1 wraps to 0, and the result is
        // empty.
        return text.substr(0, text.rfind("\nsearched ") + 1);
    }
};

constexpr std::array<CaptureRect, kAreaCount> kMoved{
    {{700, 30, 30, 9}, {120, 760, 38, 11}, {410, 333, 74, 11}}};

TEST_F(LocateCommandTest, FindsTheThreeAreasAndWritesOnlyTheirLines) {
    showAt(kMoved);
    EXPECT_EQ(read(), "level: -\nexp: -\nmoney: -\n");
    const std::vector<std::string> before = splitLines(config());

    EXPECT_EQ(locate({"--locate", "125", "56.78%", "1,234,567"}), LocateCommand::kAllFound);
    // The origins are those of kMoved, but the widths are worked out anew: exp comes back 32 wide
    // instead of 38 and money 45 instead of 74.
    EXPECT_EQ(areaLines(),
              "level: 700, 30, 30, 9\n"
              "exp: 120, 760, 32, 11\n"
              "money: 410, 333, 45, 11\n");
    EXPECT_NE(out.str().find(" ms (copy "), std::string::npos);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(read(), "level: 125\nexp: 5678\nmoney: 1234567\n");

    const std::vector<std::string> after = splitLines(config());
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Indexes 1 to 3 are the lines of the three areas, right after the title line; everything
        // else must come through unchanged.
        if (i < 1 || i > 3) {
            EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
        }
    }
    EXPECT_NE(after[1], before[1]);

    // Found again where they now are: nothing to write.
    const std::string written = config();
    EXPECT_EQ(locate({"--locate", "125", "56.78%", "1,234,567"}), LocateCommand::kAllFound);
    EXPECT_EQ(config(), written);
}

TEST_F(LocateCommandTest, AFolderWithoutAConfigurationGetsAWholeOne) {
    std::filesystem::remove(folder.file(kConfigFileName));
    showAt(kMoved);
    EXPECT_EQ(locate({"--locate", "125", "56.78%", "1234567"}), LocateCommand::kAllFound);
    const auto settings = readConfigQuiet(home);
    ASSERT_TRUE(settings);
    // The whole rectangle can be compared for the level because its located size, 30 by 9, equals
    // the drawn one.
    EXPECT_EQ(settings->CaptureArea[0], kMoved[0]);
    EXPECT_EQ(settings->SaveFolder, home);
    EXPECT_EQ(read(), "level: 125\nexp: 5678\nmoney: 1234567\n");
}

TEST_F(LocateCommandTest, AValueNotOnTheScreenLeavesItsLineAndSaysWhatWasSought) {
    showAt(kMoved);
    const std::string before = config();
    EXPECT_EQ(locate({"--locate", "126", "56.78", "1234567"}), LocateCommand::kSomeNotFound);
    EXPECT_EQ(areaLines().substr(0, areaLines().find('\n')),
              "level: not found: no rectangle 9 pixels high reads \"126\" with the area's "
              "patterns (glyph width 6)");
    // A partial success is kept: exp and money are stored at their new places, while the level is
    // still read at its old one and fails.
    EXPECT_EQ(read(), "level: -\nexp: 5678\nmoney: 1234567\n");

    // Nothing found at all: the file stays byte for byte.
    test::writeConfig(home, Settings{});
    const std::string untouched = config();
    // None of these values is on the screen. The exit code is the same as when one area is
    // missing.
    EXPECT_EQ(locate({"--locate", "9", "1.00", "42"}), LocateCommand::kSomeNotFound);
    EXPECT_EQ(config(), untouched);
    // SetUp wrote the same default settings, so this also shows that writing equal settings gives
    // equal bytes.
    EXPECT_EQ(before, untouched);
}

TEST_F(LocateCommandTest, OfTwoPlacesShowingTheLevelTakesTheNearestAndSaysSo) {
    PixelBlock screen = GameScreen::render(Settings{}, {125, 5678, 1234567}, 1040, 807);
    // A second 125, far from the configured level area at 53, 4, which shows the number too and
    // therefore wins at distance zero.
    GameScreen::drawText(screen, Settings{}, 0, 900, 700, "125", GameScreen::kInk[0]);
    windows.setClient(game, screen);
    // Two matches still count as found; the ambiguity is told in the output, not in the exit code.
    EXPECT_EQ(locate({"--locate", "125", "56.78", "1234567"}), LocateCommand::kAllFound);
    EXPECT_EQ(areaLines().substr(0, areaLines().find('\n')),
              "level: 53, 4, 30, 9 (the nearest of 2 places that read \"125\")");
}

TEST_F(LocateCommandTest, AnAreaThatTheScreenCutsOffIsNotACandidate) {
    // The level's digits and delimiter end 24 columns in, the area with room for one more
    // digit 30: a screen that ends between the two shows the number but not the whole area.
    showAt({{{700, 30, 30, 9}, {120, 760, 38, 11}, {410, 333, 74, 11}}});
    // The level starts at column 700: its digits end at 724 and its area at 730, so a width of 727
    // falls between them.
    windows.setScreen(727, 807);
    EXPECT_EQ(locate({"--locate", "125", "56.78", "1234567"}), LocateCommand::kSomeNotFound);
    EXPECT_EQ(areaLines().substr(0, areaLines().find('\n')),
              "level: not found: no rectangle 9 pixels high reads \"125\" with the area's "
              "patterns (glyph width 6)");
    // 700 + 30 = 730: an area that ends exactly at the screen's edge is accepted.
    windows.setScreen(730, 807);
    EXPECT_EQ(locate({"--locate", "125", "56.78", "1234567"}), LocateCommand::kAllFound);
}

TEST_F(LocateCommandTest, MoneyMayBeLeftOutWhileMoneyScanIsOff) {
    showAt(kMoved);
    EXPECT_EQ(locate({"--locate", "125", "56.78", "-"}), LocateCommand::kAllFound);
    EXPECT_EQ(areaLines(),
              "level: 700, 30, 30, 9\nexp: 120, 760, 32, 11\nmoney: not searched (MoneyScan is "
              "off)\n");
    // The money area was not searched and keeps its old place, where nothing is drawn now.
    EXPECT_EQ(read(), "level: 125\nexp: 5678\nmoney: -\n");

    Settings scanning;
    // The dash is judged against the configuration on disk, so the same arguments become invalid
    // once this is written.
    scanning.MoneyScan = true;
    test::writeConfig(home, scanning);
    EXPECT_EQ(locate({"--locate", "125", "56.78", "-"}), LocateCommand::kBadArguments);
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
              "mirvalto: money \"-\" is not a number as the game shows it");
    EXPECT_NE(err.str().find("money may be \"-\" only while MoneyScan is off"), std::string::npos);
}

TEST_F(LocateCommandTest, ExitCodesForBadArgumentsAndAMissingWindow) {
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // In turn: no values, one value missing, a value that is not a number, an unknown option, and
    // --home without its folder.
    const Case cases[] = {
        {{"--locate"}, LocateCommand::kBadArguments},
        {{"--locate", "125", "56.78"}, LocateCommand::kBadArguments},
        {{"--locate", "125", "56.78", "x"}, LocateCommand::kBadArguments},
        {{"--locate", "125", "56.78", "1", "--verbose"}, LocateCommand::kBadArguments},
        {{"--locate", "125", "56.78", "1", "--home"}, LocateCommand::kBadArguments},
    };
    const std::string before = config();
    for (const Case& c : cases) {
        EXPECT_EQ(locate(c.args), c.code) << c.args.size();
        EXPECT_NE(err.str().find("usage: mirvalto --locate"), std::string::npos);
    }
    windows.close(game);
    EXPECT_EQ(locate({"--locate", "125", "56.78", "1"}), LocateCommand::kNoWindow);
    available = false;
    EXPECT_EQ(locate({"--locate", "125", "56.78", "1"}), LocateCommand::kNoWindow);
    // Compared once at the end, which covers all the failing runs above.
    EXPECT_EQ(config(), before);
}

}  // namespace
}  // namespace mv
