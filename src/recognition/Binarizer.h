#pragma once

#include <cstdint>
#include <vector>

#include "platform/PixelBlock.h"
#include "recognition/PatternText.h"

namespace mv {

// Decides which pixels of a capture area are ink, and turns a pixel block into its pattern
// text. A pixel's level is R + 2G + B (0 to 1020); threshold and mask are on the scale of a
// quarter of that.
class Binarizer {
  public:
    static constexpr int kMaxLevel = 1020;
    // Only the top 16 rows can reach the pattern text; rows below them are not read.
    static constexpr int kPatternRows = 16;

    Binarizer(int threshold, int mask);

    // mask < 0: ink from the threshold up. threshold below mask: the band between them (text of
    // one brightness on a brighter background). Otherwise: at or below the mask, or from the
    // threshold up.
    bool isInk(int level) const {
        // No short cut between the two tests: the pixel loop stays free of branches.
        return (static_cast<unsigned>(level - m_low[0]) <= m_span[0]) |
               (static_cast<unsigned>(level - m_low[1]) <= m_span[1]);
    }
    PatternText convert(const PixelBlock& block) const {
        return PatternText::fromColumns(columns(block));
    }
    // The block's column values, one per pixel column, from its top kPatternRows rows.
    std::vector<std::uint16_t> columns(const PixelBlock& block) const;

    static int level(std::uint32_t pixel) {
        return static_cast<int>((pixel & 0xFF) + ((pixel >> 7) & 0x1FE) + ((pixel >> 16) & 0xFF));
    }

  private:
    // Ink is at most two ranges of levels, [m_low[i], m_low[i] + m_span[i]]; an unused
    // range lies beyond every level.
    int m_low[2];
    unsigned m_span[2];
};

}  // namespace mv
