#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "app/Error.h"

namespace mv {

// The error number of the line that tells of waiting records dropped.
inline constexpr int kRecordsDroppedError = 1002;

// The rate log records that could not be written, in the order they were measured, each with
// the file it belongs to. They go to their files ahead of the next record once the files take
// writes again, so that the records of a file always add up from one to the next. At most a
// day of them waits: older ones are dropped.
class WaitingRecords {
  public:
    static constexpr std::int64_t kMaxAgeSeconds = 24 * 3600;

    struct Record {
        std::string path;
        std::string text;
        std::int64_t measured = 0;  // local seconds
    };

    // Queues record behind the waiting ones and drops those measured a day or more before it;
    // returns how many were dropped.
    std::size_t add(Record record);
    // Writes the waiting records in order, each file's run of them in one write, and stops at
    // the first file that refuses: its records and every later one go on waiting.
    Status write();
    std::size_t size() const { return m_records.size(); }

  private:
    std::deque<Record> m_records;
};

}  // namespace mv
