#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace mv {

// Local calendar time as the user's clock shows it.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
    int hour = 0;   // 0-23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// A repeating timer owned by whoever created it; it fires through the clock's event loop.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
};

// Watching a handle ends when this is destroyed.
class HandleWatch {
  public:
    virtual ~HandleWatch() = default;
};

// Time is a port: the Qt event loop in the program, a virtual clock in tests.
class Clock {
  public:
    virtual ~Clock() = default;
    // The system millisecond counter; it wraps from 4294967295 to 0.
    virtual std::uint32_t counterMs() = 0;
    virtual LocalTime localTime() = 0;
    // Sleeps until an event is pending or maxMs milliseconds have passed, then handles every
    // pending event (timer ticks, user commands, repaints). Never busy-waits.
    virtual void waitForEvents(int maxMs) = 0;
    virtual std::unique_ptr<Timer> createTimer(std::function<void()> onTick) = 0;
    // Runs onReady(handle) from the event loop whenever handle is ready (a file descriptor with
    // data to read on POSIX, a signalled event object on Windows), and before the loop goes to
    // sleep whenever buffered() says that data already taken off the handle wait unhandled.
    virtual std::unique_ptr<HandleWatch> watchHandle(int handle, std::function<bool()> buffered,
                                                     std::function<void(int)> onReady) = 0;
};

}  // namespace mv
