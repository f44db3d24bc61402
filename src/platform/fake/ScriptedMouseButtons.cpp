/*
 * Feeds scripted mouse records through the virtual clock: a due batch joins the buffer and signals
 * the handle, and read drains it.
 */
#include "platform/fake/ScriptedMouseButtons.h"

#include "platform/fake/VirtualClock.h"

namespace mv {

void ScriptedMouseButtons::batch(std::uint64_t atMs, std::vector<MouseRecord> records) {
    m_clock.at(atMs, [this, records = std::move(records)] {
        // Checked when the batch falls due, not when it is scheduled.
        if (!m_acquired) {
            return;
        }
        m_buffer.insert(m_buffer.end(), records.begin(), records.end());
        m_clock.signal(kHandle);
    });
}

MouseButtons::OpenResult ScriptedMouseButtons::open() {
    ++m_opens;
    m_open = m_openResult == OpenResult::Ok;
    return m_openResult;
}

std::optional<std::vector<MouseRecord>> ScriptedMouseButtons::read() {
    std::vector<MouseRecord> records;
    // Emptied before the failure check, so a failing read loses its records.
    records.swap(m_buffer);
    if (m_readsFail) {
        return std::nullopt;
    }
    return records;
}

void ScriptedMouseButtons::close() {
    m_open = false;
    m_acquired = false;
    m_buffer.clear();
}

}  // namespace mv
