#pragma once

#include "image/ImageEncoder.h"

namespace mv {

// PNG through libpng: 8-bit RGB, zlib's default level, no ancillary chunks.
class PngEncoder final : public ImageEncoder {
  public:
    Result<std::vector<std::uint8_t>> encode(const PixelBlock& pixels) const override;
};

}  // namespace mv
