#include "recognition/Binarizer.h"

#include <algorithm>

namespace mv {

namespace {
constexpr int kPatternRows = 16;
}  // namespace

// Settings come from a hand-edited file, so the products are kept wide.
Binarizer::Binarizer(int threshold, int mask)
    : m_threshold4(4LL * threshold), m_mask4(4LL * mask) {}

PatternText Binarizer::convert(const PixelBlock& block) const {
    if (block.empty()) {
        return PatternText::fromColumns({});
    }
    std::vector<std::uint16_t> columns(block.width, 0);
    const int rows = std::min(block.height, kPatternRows);
    const std::uint32_t* pixel = block.pixels.data();
    for (int r = 0; r < rows; ++r) {
        for (int x = 0; x < block.width; ++x, ++pixel) {
            columns[x] |= static_cast<std::uint16_t>((isInk(level(*pixel)) ? 1u : 0u) << r);
        }
    }
    return PatternText::fromColumns(std::move(columns));
}

}  // namespace mv
