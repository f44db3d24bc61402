#include "unit/screenshot/Decode.h"

#include <cstddef>
#include <cstdint>

namespace mv::test {
namespace {

// Where the k-th value of a table, as a marker stores it (zigzag), goes in natural order.
constexpr std::array<std::uint8_t, 64> kNaturalOrder{
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The quantisation tables 0 and 1 of the DQT markers before the scan; false for a file
// that is not a JPEG file, is cut short, or lacks either table.
bool readTables(const std::string& bytes, JpegImage& image) {
    const auto byte = [&bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) {
        return false;
    }
    bool found[2] = {false, false};
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && byte(at) == 0xFF && byte(at + 1) != 0xDA) {
        const std::size_t end = at + 2 + (std::size_t{byte(at + 2)} << 8 | byte(at + 3));
        if (end > bytes.size()) {
            return false;
        }
        if (byte(at + 1) == 0xDB) {
            for (std::size_t p = at + 4; p < end;) {
                const bool wide = byte(p) >> 4;
                const unsigned id = byte(p) & 0x0F;
                const std::size_t next = p + 1 + 64 * (wide ? 2 : 1);
                if (next > end) {
                    return false;
                }
                if (id < 2) {
                    auto& table = id == 0 ? image.luminance : image.chrominance;
                    for (std::size_t k = 0; k < 64; ++k) {
                        table[kNaturalOrder[k]] =
                            wide ? byte(p + 1 + 2 * k) << 8 | byte(p + 2 + 2 * k) : byte(p + 1 + k);
                    }
                    found[id] = true;
                }
                p = next;
            }
        }
        at = end;
    }
    return found[0] && found[1];
}

}  // namespace

std::optional<JpegImage> decodeJpeg(const std::string& bytes) {
    JpegImage image;
    if (!readTables(bytes, image)) {
        return std::nullopt;
    }
    std::optional<PixelBlock> pixels = decodeJpegPixels(bytes);
    if (!pixels) {
        return std::nullopt;
    }
    image.pixels = std::move(*pixels);
    return image;
}

}  // namespace mv::test
