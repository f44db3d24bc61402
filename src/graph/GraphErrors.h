#pragma once

#include "app/Error.h"

namespace mv {

// The failures of the graph, with the numbers and texts its error-trap lines report.
inline const Error kSubscriptOutOfRange{9, "Subscript out of range"};
inline const Error kObjectNotSet{91, "Object variable or With block variable not set"};
inline const Error kInvalidPropertyValue{380, "Invalid property value"};

}  // namespace mv
