#pragma once

#include "platform/PixelBlock.h"
#include "recognition/PatternText.h"

namespace mv {

// Decides which pixels of a capture area are ink, and turns a pixel block into its pattern
// text. A pixel's level is R + 2G + B (0 to 1020); threshold and mask are on the scale of a
// quarter of that.
class Binarizer {
  public:
    static constexpr int kMaxLevel = 1020;

    Binarizer(int threshold, int mask);

    // mask < 0: ink from the threshold up. threshold below mask: the band between them (text of
    // one brightness on a brighter background). Otherwise: at or below the mask, or from the
    // threshold up.
    bool isInk(int level) const {
        long long v = level;
        if (m_mask4 >= 0) {
            if (m_threshold4 < m_mask4) {
                if (v >= m_mask4) {
                    v = 0;
                }
            } else if (v <= m_mask4) {
                v = kMaxLevel;
            }
        }
        return v >= m_threshold4;
    }
    // Only the top 16 rows can reach the pattern text; rows below them are not read.
    PatternText convert(const PixelBlock& block) const;

    static int level(std::uint32_t pixel) {
        return static_cast<int>((pixel & 0xFF) + ((pixel >> 7) & 0x1FE) + ((pixel >> 16) & 0xFF));
    }

  private:
    long long m_threshold4;
    long long m_mask4;
};

}  // namespace mv
