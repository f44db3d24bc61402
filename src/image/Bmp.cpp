/*
 * Turns a pixel block into the bytes of a bitmap file and back, all in memory. Both directions go
 * through the same little-endian byte helpers at fixed header offsets, so neither struct packing
 * nor the host's byte order matters. The decoder checks the header, the dimensions and the size of
 * the pixel data before it builds a block, and answers nullopt for what it does not read.
 */
#include "image/Bmp.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace mv {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    put16(out, at, value & 0xFFFF);
    put16(out, at + 2, value >> 16);
}

// Needs at + 1 inside the vector; decodeBmp checks the size once before its first read.
std::uint32_t get16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return in[at] | (static_cast<std::uint32_t>(in[at + 1]) << 8);
}

std::uint32_t get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return get16(in, at) | (get16(in, at + 2) << 16);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const PixelBlock& pixels) {
    const std::size_t width = static_cast<std::size_t>(std::max(pixels.width, 0));
    const std::size_t height = static_cast<std::size_t>(std::max(pixels.height, 0));
    // A width of 5 gives 15 bytes of colour: 15 + 3 = 18, rounded down to 16, so one byte of
    // padding.
    const std::size_t stride = (width * 3 + 3) & ~std::size_t{3};  // rows end on 4 bytes
    const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
    // The zero fill also supplies what is not set below: the reserved fields, compression 0 and
    // the padding at the row ends.
    std::vector<std::uint8_t> out(offset + stride * height, 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    put32(out, 10, static_cast<std::uint32_t>(offset));
    put32(out, 14, kInfoHeaderSize);
    put32(out, 18, static_cast<std::uint32_t>(width));
    put32(out, 22, static_cast<std::uint32_t>(height));  // positive: bottom row first
    put16(out, 26, 1);                                   // planes
    put16(out, 28, 24);                                  // bits per pixel
    put32(out, 34, static_cast<std::uint32_t>(stride * height));
    put32(out, 38, 2835);  // 72 dpi, as the desktop writes them
    put32(out, 42, 2835);
    for (std::size_t y = 0; y < height; ++y) {
        // With a height of 3, y = 0 goes to file row 2 and y = 2 to file row 0.
        std::uint8_t* row = out.data() + offset + (height - 1 - y) * stride;
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t p = pixels.pixels[y * width + x];
            row[x * 3] = static_cast<std::uint8_t>(p);
            row[x * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
            row[x * 3 + 2] = static_cast<std::uint8_t>(p >> 16);
        }
    }
    return out;
}

std::optional<PixelBlock> decodeBmp(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t offset = get32(bytes, 10);
    const std::uint32_t headerSize = get32(bytes, 14);
    const auto width = static_cast<std::int32_t>(get32(bytes, 18));
    const auto rawHeight = static_cast<std::int32_t>(get32(bytes, 22));
    const std::uint32_t bits = get16(bytes, 28);
    const std::uint32_t compression = get32(bytes, 30);
    // 3 (bit fields) with the usual masks is how 32-bit files often come.
    if (headerSize < kInfoHeaderSize || (bits != 24 && bits != 32) ||
        !(compression == 0 || (compression == 3 && bits == 32)) || width <= 0 || rawHeight == 0 ||
        rawHeight == std::numeric_limits<std::int32_t>::min() || width > 1 << 15 ||
        std::abs(rawHeight) > 1 << 15) {
        return std::nullopt;
    }
    // Cannot overflow, as the smallest int32, which has no positive counterpart, was refused
    // above.
    const int height = std::abs(rawHeight);
    const std::size_t bytesPerPixel = bits / 8;
    const std::size_t stride =
        (static_cast<std::size_t>(width) * bytesPerPixel + 3) & ~std::size_t{3};
    // The offset is compared first because the unsigned subtraction would wrap. Dividing by the
    // stride, which is at least 4 here, counts whole rows without a product that could overflow:
    // 24 bytes at stride 8 hold 3 rows.
    if (offset > bytes.size() ||
        (bytes.size() - offset) / stride < static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    PixelBlock block(width, height);
    for (int y = 0; y < height; ++y) {
        const int fileRow = rawHeight > 0 ? height - 1 - y : y;
        const std::uint8_t* row =
            bytes.data() + offset + static_cast<std::size_t>(fileRow) * stride;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * bytesPerPixel;
            // The file stores blue, green, red; the fourth byte of a 32-bit pixel is skipped.
            block.at(x, y) = bgr(p[2], p[1], p[0]);
        }
    }
    return block;
}

}  // namespace mv
