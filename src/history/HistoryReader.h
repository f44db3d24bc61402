#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "history/DayTotals.h"
#include "history/RateLogName.h"

namespace mv {

// What a file of the log folder gave besides its records.
struct HistoryFileNote {
    std::string fileName;
    std::int64_t skippedLines = 0;  // lines that are not records
    bool undated = false;           // no date part in the name: the file was not read
    bool unreadable = false;        // it could not be opened or read to its end
};

struct History {
    HistoryDays days;
    int files = 0;  // the rate log files read
    std::vector<HistoryFileNote>
        notes;  // by file name; files without anything to tell are left out
};

// Told now and then while reading: the bytes read so far of all the files' bytes. A false
// answer stops the reading (what was read so far stays in the result).
using HistoryProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// The rate log folder of a save folder: SaveFolder + "/log".
std::string historyLogFolder(const std::string& saveFolder);

// Sums every rate log file (".txt" and ".csv", monthly and per run, any base name) in
// logFolder by day. Reads each file in pieces, so memory does not grow with the records, only
// with the days. A missing folder reads as no files. Files started before `earliest` are left
// out (a file holds the records of the twelve months from its own).
History readHistory(const std::string& logFolder, const HistoryProgress& progress = {},
                    RateLogPeriod earliest = {});

}  // namespace mv
