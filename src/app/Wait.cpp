#include "app/Wait.h"

#include <algorithm>

#include "platform/Clock.h"

namespace mv {

double TickMs(Clock& clock) {
    return static_cast<double>(clock.counterMs());
}

void WaitMs(Clock& clock, long long ms) {
    if (ms <= 0) {
        ms = 1;
    }
    double start = TickMs(clock);
    double total = static_cast<double>(ms);
    double remaining = total;
    do {
        // The port sleeps until an event or the deadline; never more than an int's worth.
        clock.waitForEvents(static_cast<int>(std::clamp(remaining, 0.0, 2147483647.0)));
        double now = TickMs(clock);
        if (now < start) {
            // The counter wrapped: what passed before the wrap is counted from 2^32 - 1.
            total -= 4294967295.0 - start;
            start = 0;
        }
        remaining = total + start - now;
    } while (remaining >= 0);
}

}  // namespace mv
