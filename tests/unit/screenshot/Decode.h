#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/PixelBlock.h"

// Reading back the files the encoders write: the pixels through the system's own decoders
// (libpng and libjpeg; Windows' imaging component on Windows), the JPEG tables from the file's
// markers, the same way on every system.
namespace mv::test {

// A PNG file's pixels as B,G,R,0.
std::optional<PixelBlock> decodePng(const std::string& bytes);

// A JPEG file's pixels as B,G,R,0.
std::optional<PixelBlock> decodeJpegPixels(const std::string& bytes);

// A JPEG file's pixels and its luminance and chrominance tables (natural order); nothing
// when either table or the pixels cannot be read.
struct JpegImage {
    PixelBlock pixels;
    std::array<unsigned, 64> luminance{};
    std::array<unsigned, 64> chrominance{};
};
std::optional<JpegImage> decodeJpeg(const std::string& bytes);

// Whether the system's JPEG encoder writes the tables of the quality it is given: Wine's
// imaging component writes those of quality 75 whatever it is asked, so under Wine the tables
// cannot show the quality.
bool jpegTablesShowTheQuality();

// Whether the system's PNG encoder writes a picture of few colours as a palette for shots:
// libpng does, Windows' imaging component writes RGB whatever it is given.
bool pngShotsUsePalettes();

}  // namespace mv::test
