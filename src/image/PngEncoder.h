#pragma once

#include "image/ImageEncoder.h"

namespace mv {

// PNG: 8-bit RGB or palette, no ancillary chunks.
class PngEncoder final : public ImageEncoder {
  public:
    enum class Compression {
        // What shots are written with: zlib's level 3, a picture of up to 256 colours as a
        // palette, one of more with every row filtered by its difference to the row above.
        // Several times faster than the library's defaults, and no larger on a flat frame or a
        // busy scene.
        Shots,
        // libpng's own choice (zlib's default level, the best of five filters row by row), kept
        // so the benchmark can measure against it.
        LibraryDefaults,
    };

    // Windows' imaging component has no such settings: it always compresses its own way.
    explicit PngEncoder(Compression compression = Compression::Shots)
        : m_compression(compression) {}
    Result<std::vector<std::uint8_t>> encode(const PixelBlock& pixels) const override;

  private:
    Compression m_compression;
};

}  // namespace mv
