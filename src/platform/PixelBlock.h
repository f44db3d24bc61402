#pragma once

#include <cstdint>
#include <vector>

namespace mv {

// width x height pixels of 32 bits, blue in the lowest byte, then green, red and a reserved
// byte (always 0); rows top first. What a capture copies and what an image holds.
struct PixelBlock {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height

    PixelBlock() = default;
    PixelBlock(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

inline constexpr std::uint32_t bgr(int r, int g, int b) {
    return static_cast<std::uint32_t>(b) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(r) << 16);
}

}  // namespace mv
