#pragma once

#include "app/Fixed.h"

namespace mv::test {

// The fixed-point value of a decimal the test writes out.
inline Fixed fx(double d) {
    return *Fixed::fromDouble(d);
}

}  // namespace mv::test
