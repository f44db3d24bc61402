#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "commands/OneShotCommand.h"

namespace mv {

// `mirvalto --history [--home DIR]`: the rate logs of the program's save folder summed by
// day, as tab-separated lines under a header (historyLine), oldest day first; what was skipped
// in which file goes to err.
namespace HistoryCommand {

inline constexpr int kPrinted = 0;
inline constexpr int kNoRateLog = 1;
inline constexpr int kBadArguments = 3;

bool requested(const std::vector<std::string>& args);

// args are the arguments after the program's name; defaultFolder is the program's folder when
// --home is not given. It reads files only: the desktop (openWindows) is not needed.
int run(const std::vector<std::string>& args, const std::string& defaultFolder,
        const OneShotCommand::OpenWindows& openWindows, std::ostream& out, std::ostream& err);

}  // namespace HistoryCommand

}  // namespace mv
