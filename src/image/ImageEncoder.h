#pragma once

#include <cstdint>
#include <vector>

#include "app/Error.h"
#include "platform/PixelBlock.h"

namespace mv {

// Turns pixels into the bytes of one image file format: 24-bit colour, no alpha. An encoder
// keeps nothing between calls, so the image writer's thread may use one while others exist.
class ImageEncoder {
  public:
    virtual ~ImageEncoder() = default;
    virtual Result<std::vector<std::uint8_t>> encode(const PixelBlock& pixels) const = 0;
};

}  // namespace mv
