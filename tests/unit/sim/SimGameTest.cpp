#include <gtest/gtest.h>

#include "SimGame.h"

namespace mv::sim {
namespace {

struct Readings {
    int level;
    long long exp;
    long long money;
};

void expectReadings(const SimGame& game, Readings r) {
    EXPECT_EQ(game.readings.level, r.level);
    EXPECT_EQ(game.readings.expHundredths, r.exp);
    EXPECT_EQ(game.readings.money, r.money);
}

TEST(SimGame, CommandsChangeTheNumbers) {
    struct Case {
        const char* command;
        Readings after;
    };
    // Each starts from level 10, 99.50 %, 1000.
    const Case cases[] = {
        {"set level 125 exp 56.78 money 1234567", {125, 5678, 1234567}},
        {"set exp 5", {10, 500, 1000}},
        {"set exp 5.5", {10, 550, 1000}},
        {"gain money 250", {10, 9950, 1250}},
        {"gain exp 0.49", {10, 9999, 1000}},
        {"gain exp 1 money 5", {11, 50, 1005}},  // past 100 %: the next level
        {"gain exp 200.50", {13, 0, 1000}},
        {"levelup", {11, 0, 1000}},
        {"death", {10, 9850, 1000}},
        {"death 99.6", {10, 0, 1000}},  // never below 0 %
    };
    for (const Case& c : cases) {
        SimGame game;
        game.readings = {10, 9950, 1000};
        std::string error;
        EXPECT_EQ(game.apply(c.command, error), WindowAction::Redraw) << c.command << ": " << error;
        SCOPED_TRACE(c.command);
        expectReadings(game, c.after);
    }
}

TEST(SimGame, WindowCommands) {
    SimGame game;
    std::string error;
    EXPECT_EQ(game.apply("hide", error), WindowAction::Hide);
    EXPECT_EQ(game.apply("raise", error), WindowAction::Raise);
    EXPECT_EQ(game.apply("close", error), WindowAction::Close);
    EXPECT_EQ(game.apply("rename   KARVU Client 2.1 \r", error), WindowAction::Rename);
    EXPECT_EQ(game.title, "KARVU Client 2.1");
    EXPECT_EQ(game.apply("font second", error), WindowAction::Redraw);
    EXPECT_EQ(game.font, GameScreen::Font::Second);
    EXPECT_EQ(game.apply("font standard", error), WindowAction::Redraw);
    EXPECT_EQ(game.font, GameScreen::Font::Standard);
}

TEST(SimGame, BadCommandsChangeNothing) {
    for (const char* command : {"set level 5 exp x", "set exp -1", "set exp 1.234", "set level",
                                "gain foo 1", "set money 12a", "jump", "hide now", "rename",
                                "death -2", "levelup 3", "font", "font bold"}) {
        SimGame game;
        game.readings = {10, 9950, 1000};
        std::string error;
        EXPECT_FALSE(game.apply(command, error)) << command;
        EXPECT_FALSE(error.empty()) << command;
        expectReadings(game, {10, 9950, 1000});
        EXPECT_EQ(game.title, "KARVU Client 2.0");
        EXPECT_EQ(game.font, GameScreen::Font::Standard);
    }
}

TEST(SimGame, TimelineInTimeOrder) {
    std::string error;
    auto timeline = parseTimeline(
        "# demo\n"
        "20 gain exp 0.5 money 2000\r\n"
        "\n"
        "1.5 set level 3\n"
        "20 death\n",
        error);
    ASSERT_TRUE(timeline) << error;
    ASSERT_EQ(timeline->size(), 3u);
    EXPECT_EQ((*timeline)[0].atMs, 1500);
    EXPECT_EQ((*timeline)[0].command, "set level 3");
    EXPECT_EQ((*timeline)[1].atMs, 20000);
    EXPECT_EQ((*timeline)[1].command, "gain exp 0.5 money 2000");
    EXPECT_EQ((*timeline)[2].command, "death");  // same time: file order

    EXPECT_FALSE(parseTimeline("5 levelup\nsoon levelup\n", error));
    EXPECT_NE(error.find("line 2"), std::string::npos);
    EXPECT_FALSE(parseTimeline("7\n", error));
}

}  // namespace
}  // namespace mv::sim
