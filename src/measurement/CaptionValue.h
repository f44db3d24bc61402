#pragma once

#include <optional>
#include <string_view>

#include "app/Fixed.h"

namespace mv {

// The number at the start of a panel caption: spaces skipped, an optional sign, digits and
// one point; reading stops at the first other character ("56.78 ％" reads 56.78, "" and
// "------" read 0). nullopt when the number does not fit.
std::optional<Fixed> captionValue(std::string_view caption);

}  // namespace mv
