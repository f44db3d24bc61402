#pragma once

#include "platform/Clock.h"

namespace mv {

// The program's clock: waits run a nested Qt event loop ended by a timer, so the process
// sleeps while it waits and timers and commands keep running.
class QtClock : public Clock {
  public:
    std::uint32_t counterMs() override;
    LocalTime localTime() override;
    void waitForEvents(int maxMs) override;
    std::unique_ptr<Timer> createTimer(std::function<void()> onTick) override;
    std::unique_ptr<HandleWatch> watchHandle(int handle, std::function<bool()> buffered,
                                             std::function<void(int)> onReady) override;
};

}  // namespace mv
