#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "commands/OneShotCommand.h"

namespace mv {

// `mirvalto --read [--home DIR] [--dump]`: reads the game window once with the configuration
// of the program's folder and prints "level: N", "exp: N" and "money: N" ("-" for a failed
// reading), with --dump each area's pattern text too. It asks nothing and writes no file, not
// even the debug log, so it can run beside a running instance.
namespace ReadCommand {

inline constexpr int kAllRead = 0;
inline constexpr int kSomeFailed = 1;
inline constexpr int kNoWindow = 2;
inline constexpr int kBadArguments = 3;

// Whether the command line asks for this command (then no other part of the program starts).
bool requested(const std::vector<std::string>& args);

// Runs it. args are the arguments after the program's name; defaultFolder is the program's
// folder when --home is not given; openWindows connects to the desktop (nullptr when there is
// none, which counts as no window).
int run(const std::vector<std::string>& args, const std::string& defaultFolder,
        const OneShotCommand::OpenWindows& openWindows, std::ostream& out, std::ostream& err);

}  // namespace ReadCommand

}  // namespace mv
