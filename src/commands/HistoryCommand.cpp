/*
 * Prints the rate logs' totals by day, for a program folder taken from --home or the default. run
 * checks the arguments, finds the save folder through the configuration, lets readHistory sum the
 * logs there and writes one line per day. The header and day lines go to out, notes and errors to
 * err, so the table can be piped on without them.
 */
#include "commands/HistoryCommand.h"

#include <algorithm>
#include <ostream>

#include "app/Paths.h"
#include "config/ConfigReader.h"
#include "history/HistoryReader.h"
#include "history/HistoryText.h"

namespace mv::HistoryCommand {

namespace {

// The save folder the program's folder is configured with: its configuration's SaveFolder when
// that exists, else the program's folder itself (as the start-up decides).
std::string configuredSaveFolder(const std::string& programFolder) {
    // The test of settings comes first, so SaveFolder is looked at only when a configuration was
    // read.
    const std::optional<Settings> settings = readConfigQuiet(programFolder);
    return settings && FileExists(settings->SaveFolder) ? settings->SaveFolder : programFolder;
}

constexpr const char* kFlag = "--history";
constexpr const char* kUsage = "usage: mirvalto --history [--home DIR]\n";

}  // namespace

bool requested(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), kFlag) != args.end();
}

int run(const std::vector<std::string>& args, const std::string& defaultFolder,
        const OneShotCommand::OpenWindows&, std::ostream& out, std::ostream& err) {
    std::string folder = defaultFolder;
    bool seen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A second --history falls through to the usage message, as does --home without a word
        // after it.
        if (args[i] == kFlag && !seen) {
            seen = true;
        } else if (args[i] == "--home" && i + 1 < args.size()) {
            folder = args[++i];
        } else {
            err << kUsage;
            return kBadArguments;
        }
    }
    const std::string logFolder = historyLogFolder(configuredSaveFolder(folder));
    const History history = readHistory(logFolder);
    // Told before the check for no files, so the notes appear even when the run ends with
    // kNoRateLog.
    err << historyNotesText(history);
    if (history.files == 0) {
        err << "mirvalto: no rate log in " << logFolder << "\n";
        return kNoRateLog;
    }
    out << kHistoryHeader << "\n";
    for (const auto& [day, totals] : history.days) {
        out << historyLine(isoDateText(day), totals) << "\n";
    }
    return kPrinted;
}

}  // namespace mv::HistoryCommand
