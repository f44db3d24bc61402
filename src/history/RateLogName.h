#pragma once

#include <optional>
#include <string_view>

namespace mv {

// The year and month a rate log file was started in, told by its name: base name + "yyyymm月"
// (one file per month) or + "yyyymmddhhmm" (one per run), then ".txt" or ".csv". Any base
// name, digits at its end included: the date part is always the last digits before the
// extension.
struct RateLogPeriod {
    int year = 0;
    int month = 0;
    bool operator==(const RateLogPeriod&) const = default;
};

// Whether the name has a rate log's extension at all.
bool hasRateLogExtension(std::string_view fileName);
// The period of a rate log's file name (UTF-8); nothing for a name without a date part.
std::optional<RateLogPeriod> rateLogPeriod(std::string_view fileName);

}  // namespace mv
