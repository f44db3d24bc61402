#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/PixelBlock.h"

namespace mv {

// A picture of few colours as a palette and one index into it per pixel, rows top first.
struct Palette {
    static constexpr std::size_t kMaxColours = 256;

    std::vector<std::uint32_t> colours;  // as the pixels hold them, in order of first use
    std::vector<std::uint8_t> indexes;   // width * height
};

// The palette of pixels, or nothing when they hold more than kMaxColours colours: a picture
// with texture gives up within its first rows.
std::optional<Palette> paletteOf(const PixelBlock& pixels);

}  // namespace mv
