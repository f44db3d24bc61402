#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Clock.h"

namespace mv {

// A clock for tests in which time passes only when someone waits. A wait advances virtual
// time to the next due timer or scripted action (or to its deadline) and fires what is due,
// in time order, so hours of program time run in milliseconds and the millisecond counter's
// wrap can be placed anywhere.
class VirtualClock : public Clock {
  public:
    // startTick: the millisecond counter's value at virtual time 0 (e.g. 4294967000 to test
    // the wrap); startTime: the local time at virtual time 0.
    explicit VirtualClock(std::uint32_t startTick = 0,
                          LocalTime startTime = {2007, 3, 9, 21, 5, 7, 0});
    ~VirtualClock() override;

    std::uint32_t counterMs() override;
    LocalTime localTime() override;
    // Fires whatever is due now without advancing; otherwise advances to the first event due
    // within max(maxMs, 1) ms and fires it, or to that deadline. A wait always lets at least
    // 1 ms pass when nothing is due, as the real counter moves while a caller spins.
    void waitForEvents(int maxMs) override;
    std::unique_ptr<Timer> createTimer(std::function<void()> onTick) override;
    std::unique_ptr<HandleWatch> watchHandle(int handle, std::function<bool()> buffered,
                                             std::function<void(int)> onReady) override;
    // The handle has data to read: its watchers run now (call it from a scripted action).
    void signal(int handle);

    // Virtual milliseconds since the clock was made.
    std::uint64_t now() const { return m_now; }
    // Runs a one-shot action when virtual time reaches at (ms since the clock was made); an
    // action for a time already past runs at the next wait.
    void at(std::uint64_t atMs, std::function<void()> action);
    void after(std::uint64_t ms, std::function<void()> action) {
        at(m_now + ms, std::move(action));
    }
    // Lets ms pass, firing everything that falls due meanwhile in time order. A handler that
    // waits itself may carry time past the target.
    void advance(std::uint64_t ms);
    // Lets time pass up to atMs (no-op when already past).
    void runUntil(std::uint64_t atMs);
    // How many waitForEvents calls have been made (to see that code waited at all).
    int waitCount() const { return m_waitCount; }

  private:
    class VirtualTimer;
    class VirtualWatch;
    struct Action {
        std::uint64_t due;
        std::uint64_t order;
        std::function<void()> run;
    };

    // Earliest due time of a pending action or an enabled, idle timer; false when none.
    bool nextDue(std::uint64_t& due) const;
    // Fires everything due at or before now, earliest first; same times in scheduling order.
    void fireDue();
    void runTo(std::uint64_t target);

    std::uint32_t m_startTick;
    LocalTime m_startTime;
    std::uint64_t m_now = 0;
    std::uint64_t m_order = 0;
    int m_waitCount = 0;
    std::vector<Action> m_actions;
    std::vector<VirtualTimer*> m_timers;
    std::vector<VirtualWatch*> m_watches;
};

}  // namespace mv
