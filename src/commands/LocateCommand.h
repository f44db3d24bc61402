#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "commands/OneShotCommand.h"

namespace mv {

// `mirvalto --locate LEVEL EXP MONEY [--home DIR]`: copies the game window's whole client area
// once and finds in it each capture area from the value the game shows there (typed as for
// --learn; money "-" while MoneyScan is off), with the area's patterns and binarization values
// of the program's folder. Prints each area's rectangle, or why it was not found, and the time
// taken; writes the capture area lines of the areas found elsewhere into the configuration,
// every other line as it was.
namespace LocateCommand {

inline constexpr int kAllFound = 0;
inline constexpr int kSomeNotFound = 1;
inline constexpr int kNoWindow = 2;
inline constexpr int kBadArguments = 3;

// Whether the command line asks for this command (then no other part of the program starts).
bool requested(const std::vector<std::string>& args);

// Runs it, as ReadCommand::run does.
int run(const std::vector<std::string>& args, const std::string& defaultFolder,
        const OneShotCommand::OpenWindows& openWindows, std::ostream& out, std::ostream& err);

}  // namespace LocateCommand

}  // namespace mv
