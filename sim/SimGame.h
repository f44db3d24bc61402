#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/fake/GameScreen.h"

namespace mv::sim {

// What a command asks of the window: redraw the numbers, or act on the window itself.
enum class WindowAction { Redraw, Hide, Raise, Rename, Close };

// The game's state as the stand-in plays it, and the commands that change it. Commands are
// lines of words:
//   set [level N] [exp P] [money M]   show these values (P a percentage such as 56.78)
//   gain [exp P] [money M]            add to them; experience past 100 % levels up
//   levelup                           next level, experience back to 0.00 %
//   death [P]                         experience falls by P (default 1.00) percentage points
//   font standard | font second       draw in the game's own font or in a second one
//   hide | raise | rename TITLE | close
class SimGame {
  public:
    GameReadings readings;
    std::string title = "KARVU Client 2.0";
    GameScreen::Font font = GameScreen::Font::Standard;
    std::vector<std::string> startCommands;

    // Applies one command. nullopt (and an explanation in error) when the line is not one.
    std::optional<WindowAction> apply(const std::string& line, std::string& error);

    // The start options every stand-in takes: --title T, and --level, --exp, --money and
    // --font, which become commands applied by applyStartCommands once all options are read.
    // False for any other option.
    bool takeStartOption(const std::string& option, const std::string& value);
    // False, with the first command's error, when a start option's value is not valid.
    bool applyStartCommands(std::string& error);

    // "56.78" as hundredths of a percent; nullopt for anything else.
    static std::optional<long long> parseHundredths(const std::string& text);
    // "standard" or "second"; nullopt for anything else.
    static std::optional<GameScreen::Font> parseFont(const std::string& name);
};

// A timeline: lines "T COMMAND", T in seconds from the start (decimals allowed); blank lines
// and lines starting with '#' are skipped.
struct TimedCommand {
    long long atMs = 0;
    std::string command;
};
std::optional<std::vector<TimedCommand>> parseTimeline(const std::string& text, std::string& error);

}  // namespace mv::sim
