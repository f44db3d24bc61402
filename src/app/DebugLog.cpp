#include "app/DebugLog.h"

#include <exception>
#include <mutex>

#include "app/DateTime.h"
#include "app/Paths.h"
#include "app/TextFile.h"
#include "platform/FileSystem.h"

namespace mv {

namespace {

// The image writer's thread logs its failures too: one entry at a time.
std::mutex g_logMutex;

void writeEntry(const DebugSink& sink, const std::string& stamp, std::string_view text,
                int newFile) {
    std::lock_guard lock(g_logMutex);
    std::string path = joinPath(sink.debugFolder(), kDebugLogName);
    bool exists = FileExists(path);
    LineMode mode = LineMode::Append;
    if (!exists) {
        mode = LineMode::Create;
    } else if (newFile == 1) {
        // The previous run's log becomes the backup: renamed where both are plain files of
        // ours, copied otherwise (a link, another owner, a read-only backup). It is never
        // lost: when no backup can be made (a full disk), the new run goes on below it after
        // a line that says so.
        const std::string backupPath = joinPath(sink.debugFolder(), kDebugBackupName);
        Status backup =
            files::moveAsideEmptied(path, backupPath) == 0 ? Status() : copyFile(path, backupPath);
        if (backup.ok()) {
            mode = LineMode::Create;
        } else {
            (void)writeLine(path,
                            stamp + " Debug Log BackUp Failed : " + backup.error().description +
                                " : Previous Log Kept ",
                            LineMode::Append);
        }
    }
    std::string entry = stamp;
    entry += ' ';
    entry += text;
    // The log is where failures are reported; its own failure has nowhere to go.
    (void)writeLine(path, entry, mode);
}

}  // namespace

void DebugLog(const DebugSink& sink, std::string_view text, int newFile) {
    writeEntry(sink, NowText(sink.debugClock()), text, newFile);
}

void debugLogStamped(const DebugSink& sink, const std::string& stamp, std::string_view text) {
    writeEntry(sink, stamp, text, 0);
}

std::string errorTrapText(std::string_view procedure, const Error& error) {
    std::string line = "Error Trap : ";
    line += procedure;
    line += " : CODE";
    line += std::to_string(error.number);
    line += "  ";
    line += error.description;
    return line;
}

void ErrorTrap::guard(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        note(Error{kExceptionNumber, e.what()});
    } catch (...) {
        note(Error{kExceptionNumber, "unknown exception"});
    }
}

void ErrorTrap::finish(const DebugSink& sink, std::string_view procedure) const {
    if (m_last) {
        DebugLog(sink, errorTrapText(procedure, *m_last));
    }
}

}  // namespace mv
