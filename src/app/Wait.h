#pragma once

namespace mv {

class Clock;

// The system millisecond counter (0 to 4294967295, then it wraps) as a double.
double TickMs(Clock& clock);

// Waits until more than ms milliseconds have passed (ms <= 0 counts as 1), handling every
// event meanwhile: timers and commands may run inside the wait. Survives the counter's wrap.
// It does not look at Closing; callers that must give up during shutdown test it afterwards.
void WaitMs(Clock& clock, long long ms);

}  // namespace mv
