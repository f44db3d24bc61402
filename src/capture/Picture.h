#pragma once

#include <memory>
#include <string>

#include "app/Error.h"
#include "platform/PixelBlock.h"

namespace mv {

// The error number of saving a picture that holds nothing ("Invalid picture").
inline constexpr int kNoPictureError = 481;

// A captured picture. Copies share one immutable block of pixels: whoever holds the last copy
// owns it. An empty picture (no pixels) is what a capture without a window gives.
class Picture {
  public:
    Picture() = default;
    explicit Picture(PixelBlock pixels)
        : m_pixels(std::make_shared<const PixelBlock>(std::move(pixels))) {}

    bool empty() const { return !m_pixels || m_pixels->empty(); }
    int width() const { return m_pixels ? m_pixels->width : 0; }
    int height() const { return m_pixels ? m_pixels->height : 0; }
    // The pixels, B,G,R,0 top row first; an empty block for an empty picture.
    const PixelBlock& pixels() const;

    // Saves as a standard 24-bit .bmp; the file appears whole or not at all. An error when the
    // picture is empty or the file cannot be written.
    Status saveBmp(const std::string& path) const;

  private:
    std::shared_ptr<const PixelBlock> m_pixels;
};

}  // namespace mv
