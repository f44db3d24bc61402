#pragma once

#include "image/ImageEncoder.h"

namespace mv {

// The standard Windows bitmap of the capture module's writer.
class BmpEncoder final : public ImageEncoder {
  public:
    Result<std::vector<std::uint8_t>> encode(const PixelBlock& pixels) const override;
};

}  // namespace mv
