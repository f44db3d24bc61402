/*
 * Picks the one-shot command that the arguments ask for and runs it. Both public functions go
 * through requestedCommand, so they agree on which command it is. A new command needs one row in
 * kCommands, with functions of the two signatures in Command.
 */
#include "commands/OneShotCommands.h"

#include "commands/HistoryCommand.h"
#include "commands/LearnCommand.h"
#include "commands/LocateCommand.h"
#include "commands/ReadCommand.h"

namespace mv {

namespace {

struct Command {
    bool (*requested)(const std::vector<std::string>& args);
    int (*run)(const std::vector<std::string>& args, const std::string& defaultFolder,
               const OneShotCommand::OpenWindows& openWindows, std::ostream& out,
               std::ostream& err);
};

// The first one the command line asks for runs.
constexpr Command kCommands[] = {
    {ReadCommand::requested, ReadCommand::run},
    {LearnCommand::requested, LearnCommand::run},
    {HistoryCommand::requested, HistoryCommand::run},
    {LocateCommand::requested, LocateCommand::run},
};

// Table order decides, not the order of the words: "--learn --read" goes to ReadCommand, which
// then refuses --learn with its usage text. The pointer stays valid, since kCommands has static
// storage.
const Command* requestedCommand(const std::vector<std::string>& args) {
    for (const Command& command : kCommands) {
        if (command.requested(args)) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace

bool oneShotCommandRequested(const std::vector<std::string>& args) {
    return requestedCommand(args) != nullptr;
}

std::optional<int> runOneShotCommand(const std::vector<std::string>& args,
                                     const std::string& defaultFolder,
                                     const OneShotCommand::OpenWindows& openWindows,
                                     std::ostream& out, std::ostream& err) {
    if (const Command* command = requestedCommand(args)) {
        return command->run(args, defaultFolder, openWindows, out, err);
    }
    // nullopt rather than 0, since 0 is the status of a successful command.
    return std::nullopt;
}

}  // namespace mv
