#pragma once

#include <cstdint>
#include <vector>

#include "platform/MouseButtons.h"

namespace mv {

class VirtualClock;

// A system mouse for tests: batches of events arrive at scripted virtual times and signal the
// event handle on the clock, as a real device's buffer would. While not acquired, batches are
// lost, as the device delivers nothing then.
class ScriptedMouseButtons : public MouseButtons {
  public:
    static constexpr int kHandle = 7;

    explicit ScriptedMouseButtons(VirtualClock& clock) : m_clock(clock) {}

    // What open() answers from now on.
    void setOpenResult(OpenResult result) { m_openResult = result; }
    // While set, every read fails (the events stay lost).
    void setReadsFail(bool fail) { m_readsFail = fail; }
    // One batch buffered at virtual time atMs (ms since the clock was made).
    void batch(std::uint64_t atMs, std::vector<MouseRecord> records);

    bool isOpen() const { return m_open; }
    bool acquired() const { return m_acquired; }
    int opens() const { return m_opens; }

    OpenResult open() override;
    void acquire() override { m_acquired = m_open; }
    void unacquire() override { m_acquired = false; }
    int eventHandle() const override { return m_open ? kHandle : -1; }
    bool buffered() override { return !m_buffer.empty(); }
    std::optional<std::vector<MouseRecord>> read() override;
    void close() override;

  private:
    VirtualClock& m_clock;
    OpenResult m_openResult = OpenResult::Ok;
    bool m_readsFail = false;
    bool m_open = false;
    bool m_acquired = false;
    int m_opens = 0;
    std::vector<MouseRecord> m_buffer;
};

}  // namespace mv
