#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mv {

// The program's own command line (`mirvalto --read` has its own).
struct CommandLine {
    enum class Action { Run, Help, Version, BadArguments };
    Action action = Action::Run;
    std::optional<std::string> home;  // --home: absolute, without a trailing separator
    std::string error;                // BadArguments: what is wrong, ending in a line end
};

// The exit status of a command line that cannot run.
inline constexpr int kBadArgumentsExit = 2;

// -h/--help, -V/--version and --home DIR, where DIR must be an existing folder: the program
// makes what goes inside it, not the folder itself. The first word that is not understood
// ends the reading.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The program's folder when --home is not given: the executable's own folder where it can be
// written (a copy of the program kept beside its files), otherwise the desktop's data folder
// for the user (an installed program), or the executable's folder when there is none.
std::string defaultProgramFolder(const std::string& executableFolder, bool executableWritable,
                                 const std::string& userDataFolder);

}  // namespace mv
