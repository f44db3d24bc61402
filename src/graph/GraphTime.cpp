#include "graph/GraphTime.h"

#include <chrono>

namespace mv {

double dayCount(const LocalTime& t) {
    using namespace std::chrono;
    constexpr sys_days kZeroDate = year{1899} / December / 30;
    const sys_days date = year{t.year} / t.month / t.day;
    const double days = static_cast<double>((date - kZeroDate).count());
    const double seconds = t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
    return days + seconds / 86400.0;
}

}  // namespace mv
