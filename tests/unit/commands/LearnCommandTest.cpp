/*
 * Runs LearnCommand against a fake game window and checks its exit codes, its output and the
 * configuration it leaves. A test draws known numbers into the client area, then passes them as
 * arguments so that each drawn glyph can be paired with the digit typed for it. What was learned
 * reaches the later reading through the configuration in the home folder, so drawing, learning and
 * reading must happen in that order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/TextFile.h"
#include "commands/ReadCommand.h"
#include "config/ConfigReader.h"
#include "commands/LearnCommand.h"
#include "platform/fake/FakeWindowSystem.h"
#include "platform/fake/GameScreen.h"
#include "support/ProgramConfig.h"
#include "support/OneShotFixture.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using GameScreen::Font;

class LearnCommandTest : public test::OneShotFixture {
  protected:
    void SetUp() override {
        Settings s;
        s.CaptureArea[1].ex = 50;  // room for the second font's "99.99%"
        test::writeConfig(home, s);
        game = windows.addWindow(kDefaultTargetWindowName, PixelBlock(800, 600));
    }

    void show(const GameReadings& r, Font font) {
        // Drawn with default settings, not the widened ones on disk: only the exp width differs,
        // so the digits still start where the configured areas start.
        windows.setClient(game, GameScreen::render(Settings{}, r, 800, 600, font));
    }

    int learn(std::vector<std::string> args) {
        clearOutput();
        return LearnCommand::run(
            args, home, [this] { return openWindows(); }, out, err);
    }
};

TEST_F(LearnCommandTest, LearnsTheSecondFontInRunsAndTellsWhatIsStillUnknown) {
    show({125, 5678, 1234567}, Font::Second);
    EXPECT_EQ(read(), "level: -\nexp: -\nmoney: -\n");

    // The grouping commas typed are stepped over: the game draws the money without them.
    EXPECT_EQ(learn({"--learn", "125", "56.78%", "1,234,567"}), LearnCommand::kAllLearned);
    // Each area learns the distinct digits of its own value: 125 gives 1 2 5 and leaves the other
    // seven unknown.
    EXPECT_EQ(out.str(),
              "level: learned 1 2 5; still unknown 0 3 4 6 7 8 9 (glyph width 7)\n"
              "exp: learned 5 6 7 8; still unknown 0 1 2 3 4 9 (glyph width 7)\n"
              "money: learned 1 2 3 4 5 6 7; still unknown 0 8 9 (glyph width 7)\n");
    EXPECT_EQ(read(), "level: 125\nexp: 5678\nmoney: 1234567\n");

    // A repeat over known digits succeeds with the same report, here with the folder given and the
    // percent sign and commas left out.
    EXPECT_EQ(learn({"--home", home, "--learn", "125", "56.78", "1234567"}),
              LearnCommand::kAllLearned);
    EXPECT_EQ(out.str(),
              "level: learned 1 2 5; still unknown 0 3 4 6 7 8 9 (glyph width 7)\n"
              "exp: learned 5 6 7 8; still unknown 0 1 2 3 4 9 (glyph width 7)\n"
              "money: learned 1 2 3 4 5 6 7; still unknown 0 8 9 (glyph width 7)\n");
    EXPECT_EQ(read(), "level: 125\nexp: 5678\nmoney: 1234567\n");
}

TEST_F(LearnCommandTest, AValueThatDoesNotMatchChangesNothingAndSaysWhy) {
    show({125, 5678, 1234567}, Font::Standard);
    const std::string before = config();
    EXPECT_EQ(learn({"--learn", "126", "56.78", "1234567"}), LearnCommand::kSomeNotLearned);
    // The screen shows 125, so the third glyph, typed as 6, already belongs to 5 and the level is
    // refused.
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')),
              "level: unchanged: the glyph typed as 6 is the known pattern of 5: "
              "0000004E008A008A00720000");
    // The other areas were learned again as they were: the file is not touched.
    EXPECT_EQ(config(), before);
}

TEST_F(LearnCommandTest, ExitCodes) {
    show({125, 5678, 1234567}, Font::Standard);
    // In turn: no values, one value missing, a value that is not a number, an option this command
    // refuses, and --home without its folder.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--learn"},
             {"--learn", "125", "56.78"},
             {"--learn", "125", "56.78", "12x"},
             {"--learn", "125", "56.78", "1234567", "--dump"},
             {"--learn", "125", "56.78", "1234567", "--home"},
         }) {
        EXPECT_EQ(learn(args), LearnCommand::kBadArguments) << args.size();
        EXPECT_NE(err.str().find("usage: mirvalto --learn"), std::string::npos);
    }
    windows.setTitle(game, "KARVU Client 2.1");
    EXPECT_EQ(learn({"--learn", "125", "56.78", "1234567"}), LearnCommand::kNoWindow);
    EXPECT_EQ(out.str(), "");
    // A missing display gives the same exit code as a window whose title does not match.
    available = false;
    EXPECT_EQ(learn({"--learn", "125", "56.78", "1234567"}), LearnCommand::kNoWindow);
}

}  // namespace
}  // namespace mv
