#include "graph/GraphTime.h"

#include "app/DateTime.h"

namespace mv {

double dayCount(const LocalTime& t) {
    static const std::int64_t kZeroDate = localDays({1899, 12, 30});
    const double days = static_cast<double>(localDays(t) - kZeroDate);
    const double seconds = t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
    return days + seconds / 86400.0;
}

}  // namespace mv
