#include "platform/fake/VirtualClock.h"

#include <algorithm>
#include <chrono>

namespace mv {

class VirtualClock::VirtualTimer : public Timer {
  public:
    VirtualTimer(VirtualClock& clock, std::function<void()> onTick)
        : m_clock(&clock), m_onTick(std::move(onTick)) {
        m_clock->m_timers.push_back(this);
    }
    ~VirtualTimer() override {
        if (m_clock) {
            std::erase(m_clock->m_timers, this);
        }
    }
    // The clock is going away before this timer: it can never fire again.
    void detach() {
        m_clock = nullptr;
        m_enabled = false;
    }

    // Like the program's timers: setting the interval of a running timer restarts its count.
    void setInterval(int ms) override {
        m_interval = ms;
        if (m_enabled) {
            restart();
        }
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool on) override {
        m_enabled = on;
        if (on) {
            restart();
        }
    }
    bool enabled() const override { return m_enabled; }

    // Due when enabled and not already inside its own tick (a tick never re-enters itself).
    bool pending() const { return m_enabled && !m_running; }
    std::uint64_t due() const { return m_due; }
    void fire() {
        m_running = true;
        m_due = m_clock->m_now + step();
        m_onTick();
        m_running = false;
    }

  private:
    std::uint64_t step() const { return static_cast<std::uint64_t>(std::max(m_interval, 1)); }
    void restart() {
        if (m_clock) {
            m_due = m_clock->m_now + step();
        }
    }

    VirtualClock* m_clock;
    std::function<void()> m_onTick;
    int m_interval = 0;
    bool m_enabled = false;
    bool m_running = false;
    std::uint64_t m_due = 0;
};

class VirtualClock::VirtualWatch : public HandleWatch {
  public:
    VirtualWatch(VirtualClock& clock, int handle, std::function<void(int)> onReady)
        : m_clock(&clock), m_handle(handle), m_onReady(std::move(onReady)) {
        m_clock->m_watches.push_back(this);
    }
    ~VirtualWatch() override {
        if (m_clock) {
            std::erase(m_clock->m_watches, this);
        }
    }
    void detach() { m_clock = nullptr; }
    int handle() const { return m_handle; }
    void ready() { m_onReady(m_handle); }

  private:
    VirtualClock* m_clock;
    int m_handle;
    std::function<void(int)> m_onReady;
};

VirtualClock::VirtualClock(std::uint32_t startTick, LocalTime startTime)
    : m_startTick(startTick), m_startTime(startTime) {}

VirtualClock::~VirtualClock() {
    for (VirtualTimer* t : m_timers) {
        t->detach();
    }
    for (VirtualWatch* w : m_watches) {
        w->detach();
    }
}

std::uint32_t VirtualClock::counterMs() {
    return static_cast<std::uint32_t>(m_startTick + m_now);
}

LocalTime VirtualClock::localTime() {
    using namespace std::chrono;
    const LocalTime& s = m_startTime;
    auto day = sys_days(year(s.year) / month(static_cast<unsigned>(s.month)) /
                        std::chrono::day(static_cast<unsigned>(s.day)));
    auto t = day + hours(s.hour) + minutes(s.minute) + seconds(s.second) +
             milliseconds(s.millisecond) + milliseconds(m_now);
    auto midnight = floor<days>(t);
    year_month_day ymd(midnight);
    hh_mm_ss<milliseconds> hms(t - midnight);
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()),
            static_cast<int>(hms.seconds().count()),
            static_cast<int>(hms.subseconds().count())};
}

void VirtualClock::waitForEvents(int maxMs) {
    ++m_waitCount;
    std::uint64_t due = 0;
    if (nextDue(due) && due <= m_now) {
        fireDue();
        return;
    }
    std::uint64_t deadline = m_now + static_cast<std::uint64_t>(std::max(maxMs, 1));
    if (nextDue(due) && due <= deadline) {
        m_now = due;
        fireDue();
    } else {
        m_now = deadline;
    }
}

std::unique_ptr<Timer> VirtualClock::createTimer(std::function<void()> onTick) {
    return std::make_unique<VirtualTimer>(*this, std::move(onTick));
}

std::unique_ptr<HandleWatch> VirtualClock::watchHandle(int handle, std::function<bool()>,
                                                       std::function<void(int)> onReady) {
    // Scripted data signal their handle as they come, so nothing is ever left unnoticed.
    return std::make_unique<VirtualWatch>(*this, handle, std::move(onReady));
}

void VirtualClock::signal(int handle) {
    // A watcher may end its own or another watch while it runs.
    std::vector<VirtualWatch*> ready;
    for (VirtualWatch* w : m_watches) {
        if (w->handle() == handle) {
            ready.push_back(w);
        }
    }
    for (VirtualWatch* w : ready) {
        if (std::find(m_watches.begin(), m_watches.end(), w) != m_watches.end()) {
            w->ready();
        }
    }
}

void VirtualClock::at(std::uint64_t atMs, std::function<void()> action) {
    m_actions.push_back({atMs, m_order++, std::move(action)});
}

void VirtualClock::advance(std::uint64_t ms) {
    runTo(m_now + ms);
}

void VirtualClock::runUntil(std::uint64_t atMs) {
    if (atMs > m_now) {
        runTo(atMs);
    }
}

void VirtualClock::runTo(std::uint64_t target) {
    std::uint64_t due = 0;
    while (nextDue(due) && due <= target) {
        m_now = std::max(m_now, due);
        fireDue();
    }
    m_now = std::max(m_now, target);
}

bool VirtualClock::nextDue(std::uint64_t& due) const {
    bool any = false;
    for (const Action& a : m_actions) {
        if (!any || a.due < due) {
            due = a.due;
            any = true;
        }
    }
    for (const VirtualTimer* t : m_timers) {
        if (t->pending() && (!any || t->due() < due)) {
            due = t->due();
            any = true;
        }
    }
    return any;
}

void VirtualClock::fireDue() {
    // One event at a time, re-scanning after each: a handler may add, remove or re-time
    // events, or wait itself (which fires later events inside this one). Only what was due
    // when this call began fires here; a handler's own wait may have carried time further.
    const std::uint64_t limit = m_now;
    for (;;) {
        const Action* firstAction = nullptr;
        for (const Action& a : m_actions) {
            if (a.due <= limit && (!firstAction || a.due < firstAction->due ||
                                   (a.due == firstAction->due && a.order < firstAction->order))) {
                firstAction = &a;
            }
        }
        VirtualTimer* firstTimer = nullptr;
        for (VirtualTimer* t : m_timers) {
            if (t->pending() && t->due() <= limit &&
                (!firstTimer || t->due() < firstTimer->due())) {
                firstTimer = t;
            }
        }
        if (firstAction && (!firstTimer || firstAction->due <= firstTimer->due())) {
            std::function<void()> run = std::move(const_cast<Action*>(firstAction)->run);
            m_actions.erase(m_actions.begin() + (firstAction - m_actions.data()));
            run();
        } else if (firstTimer) {
            firstTimer->fire();
        } else {
            return;
        }
    }
}

}  // namespace mv
