#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "commands/OneShotCommand.h"

namespace mv {

// `mirvalto --learn LEVEL EXP MONEY [--home DIR]`: captures the three areas of the game window
// with the configuration of the program's folder, learns each area's digits from the values
// the game shows (typed as shown: "125", "56.78%", "1,234,567"), and writes the areas whose
// new patterns read their value back into the configuration. One line per area tells what was
// learned and what is still unknown, or why that area is unchanged.
namespace LearnCommand {

inline constexpr int kAllLearned = 0;
inline constexpr int kSomeNotLearned = 1;
inline constexpr int kNoWindow = 2;
inline constexpr int kBadArguments = 3;

// Whether the command line asks for this command (then no other part of the program starts).
bool requested(const std::vector<std::string>& args);

// Runs it, as ReadCommand::run does.
int run(const std::vector<std::string>& args, const std::string& defaultFolder,
        const OneShotCommand::OpenWindows& openWindows, std::ostream& out, std::ostream& err);

}  // namespace LearnCommand

}  // namespace mv
