#pragma once

#include "platform/Clock.h"

namespace mv {

// A local date-time as a day count: days since 30 December 1899 (the zero date-time), the
// time of day as the fraction. The form the graph samples carry their time in.
double dayCount(const LocalTime& t);

}  // namespace mv
