#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/Error.h"

namespace mv {

class Clock;

// What the debug log writes to: the folder that holds debug.txt and the clock that stamps its
// entries. The run-wide record is one.
class DebugSink {
  public:
    virtual const std::string& debugFolder() const = 0;
    virtual Clock& debugClock() const = 0;

  protected:
    ~DebugSink() = default;
};

inline constexpr const char* kDebugLogName = "debug.txt";
inline constexpr const char* kDebugBackupName = "debugBackUp.txt";

// Writes NowText() + " " + text + CR LF to the program folder's debug.txt. newFile = 1 starts
// a new log: an existing one first becomes debugBackUp.txt. Any other value appends
// (and creates a missing log without a backup). Never fails visibly: a log that cannot be
// written is not reported anywhere.
void DebugLog(const DebugSink& sink, std::string_view text, int newFile = 0);
// The same entry, appended, with a stamp taken beforehand: for threads other than the UI
// thread, which must not read the clock port. Entries from several threads never interleave.
void debugLogStamped(const DebugSink& sink, const std::string& stamp, std::string_view text);

// "Error Trap : " + procedure + " : CODE" + number + two spaces + description.
std::string errorTrapText(std::string_view procedure, const Error& error);

// The error trap of one procedure: each failing step is noted and the procedure goes on;
// finish() writes the one error-trap line with the last error, or nothing when none occurred.
class ErrorTrap {
  public:
    // Number given to an exception caught by guard().
    static constexpr int kExceptionNumber = 1000;

    void note(const Error& error) { m_last = error; }
    void note(const Status& status) {
        if (!status.ok()) {
            m_last = status.error();
        }
    }
    // Runs a step; an exception it throws is noted instead of leaving the procedure.
    void guard(const std::function<void()>& step);

    bool tripped() const { return m_last.has_value(); }
    const std::optional<Error>& last() const { return m_last; }

    void finish(const DebugSink& sink, std::string_view procedure) const;

  private:
    std::optional<Error> m_last;
};

}  // namespace mv
