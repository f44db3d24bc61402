/*
 * Hands encodeBmp's bytes on as a successful Result, without an error path.
 */
#include "image/BmpEncoder.h"

#include "image/Bmp.h"

namespace mv {

Result<std::vector<std::uint8_t>> BmpEncoder::encode(const PixelBlock& pixels) const {
    return encodeBmp(pixels);
}

}  // namespace mv
