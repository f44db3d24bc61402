#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "commands/OneShotCommand.h"

namespace mv {

// Whether the command line asks for one of the one-shot commands.
bool oneShotCommandRequested(const std::vector<std::string>& args);

// Runs the one-shot command the command line asks for (--read, --learn, --history, --locate),
// which takes the place of the window: its exit status, or nullopt when the line asks for none
// of them. args, defaultFolder and openWindows are as each command's run takes them.
std::optional<int> runOneShotCommand(const std::vector<std::string>& args,
                                     const std::string& defaultFolder,
                                     const OneShotCommand::OpenWindows& openWindows,
                                     std::ostream& out, std::ostream& err);

}  // namespace mv
