#include "recognition/Binarizer.h"

#include <algorithm>

namespace mv {

// With mask >= 0 the mask first moves levels: down to 0 above the mask when the threshold is
// below it, up to 1020 at or below it otherwise; then ink is every level from the threshold up.
// Settings come from a hand-edited file, so the products are kept wide.
Binarizer::Binarizer(int threshold, int mask) {
    const long long t4 = 4LL * threshold;
    const long long m4 = 4LL * mask;
    long long ranges[2][2] = {{t4, kMaxLevel}, {1, 0}};
    if (m4 >= 0 && t4 < m4) {
        ranges[0][1] = m4 - 1;
        if (t4 <= 0) {
            ranges[1][0] = m4;
            ranges[1][1] = kMaxLevel;
        }
    } else if (m4 >= 0 && t4 <= kMaxLevel) {
        ranges[1][0] = 0;
        ranges[1][1] = m4;
    }
    for (int i = 0; i < 2; ++i) {
        const long long low = std::max(ranges[i][0], 0LL);
        const long long high = std::min(ranges[i][1], static_cast<long long>(kMaxLevel));
        m_low[i] = low <= high ? static_cast<int>(low) : kMaxLevel + 1;
        m_span[i] = low <= high ? static_cast<unsigned>(high - low) : 0;
    }
}

std::vector<std::uint16_t> Binarizer::columns(const PixelBlock& block) const {
    // An area without rows still gives one blank value per column.
    std::vector<std::uint16_t> columns(static_cast<std::size_t>(std::max(block.width, 0)), 0);
    const int rows = std::clamp(block.height, 0, kPatternRows);
    std::uint16_t* column = columns.data();
    for (int r = 0; r < rows; ++r) {
        const std::uint32_t* row = block.pixels.data() + static_cast<std::size_t>(r) * block.width;
        for (int x = 0; x < block.width; ++x) {
            column[x] |=
                static_cast<std::uint16_t>(static_cast<unsigned>(isInk(level(row[x]))) << r);
        }
    }
    return columns;
}

}  // namespace mv
