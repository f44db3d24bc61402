/*
 * Holds unwritten records in one queue, dropping from its front by age and writing from its front
 * by file.
 */
#include "measurement/WaitingRecords.h"

#include "measurement/RateLog.h"

namespace mv {

std::size_t WaitingRecords::add(Record record) {
    std::size_t dropped = 0;
    // With a new record at 100000, one measured at 13600 is dropped and one at 13601 stays.
    while (!m_records.empty() && m_records.front().measured <= record.measured - kMaxAgeSeconds) {
        m_records.pop_front();
        ++dropped;
    }
    m_records.push_back(std::move(record));
    return dropped;
}

Status WaitingRecords::write() {
    while (!m_records.empty()) {
        const std::string path = m_records.front().path;
        std::string lines;
        std::size_t n = 0;
        for (; n < m_records.size() && m_records[n].path == path; ++n) {
            lines += n == 0 ? "" : "\r\n";
            lines += m_records[n].text;
        }
        if (Status written = appendRateLogLines(path, lines); !written) {
            return written;
        }
        // Erased only after the write succeeded, so a refused run stays queued whole.
        m_records.erase(m_records.begin(), m_records.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return {};
}

}  // namespace mv
