#include "forms/NumberInput.h"

#include <cmath>
#include <limits>

namespace mv {

std::optional<int> wholeInput(double result) {
    if (result == CancelValue || !std::isfinite(result))
        return std::nullopt;
    const double whole = std::nearbyint(result);  // default rounding mode: halves to even
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

}  // namespace mv
