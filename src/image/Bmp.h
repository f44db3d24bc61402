#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/PixelBlock.h"

namespace mv {

// Standard Windows bitmap files: written as uncompressed 24-bit, bottom row first; read back
// from uncompressed 24- or 32-bit files in either row order.
std::vector<std::uint8_t> encodeBmp(const PixelBlock& pixels);
std::optional<PixelBlock> decodeBmp(const std::vector<std::uint8_t>& bytes);

}  // namespace mv
