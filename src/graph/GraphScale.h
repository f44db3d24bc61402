#pragma once

#include "app/Fixed.h"

namespace mv {

// The full scale of the experience axis (percent per hour) for a maximum v: the first value
// of its table above v, or 0 (no experience curves) for v of 1000 or more.
Fixed GraphScaleE(Fixed v);
// The full scale of the money axis (thousands per hour): the first value of its table above
// v, or 100000 for v of 95000 or more. Never 0.
Fixed GraphScaleM(Fixed v);

}  // namespace mv
