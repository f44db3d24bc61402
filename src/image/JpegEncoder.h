#pragma once

#include "image/ImageEncoder.h"

namespace mv {

// Baseline JPEG through libjpeg-turbo, 4:2:0, at a quality of the usual 0-100 scale.
class JpegEncoder final : public ImageEncoder {
  public:
    static constexpr int kMinQuality = 25;
    static constexpr int kMaxQuality = 100;

    // Any quality is taken; it is clamped into kMinQuality ... kMaxQuality.
    explicit JpegEncoder(int quality);
    int quality() const { return m_quality; }
    Result<std::vector<std::uint8_t>> encode(const PixelBlock& pixels) const override;

  private:
    int m_quality;
};

}  // namespace mv
