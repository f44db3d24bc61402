#include "screenshot/ImageFormat.h"

#include <array>

#include "screenshot/ImageFile.h"

namespace mv {

namespace {

const std::array<ImageFormat, 4> kFormats{{
    {".bmp", ".bmp", saveBmpFile},
    {".png", ".png", SavePngFile},
    {".jpg90", ".jpg",
     [](const Picture& picture, const std::string& fileName) {
         return SaveJpegFile(picture, fileName, 90);
     }},
    {".jpg70", ".jpg",
     [](const Picture& picture, const std::string& fileName) {
         return SaveJpegFile(picture, fileName, 70);
     }},
}};

}  // namespace

const ImageFormat* findImageFormat(std::string_view key) {
    for (const ImageFormat& format : kFormats) {
        if (format.key == key) {
            return &format;
        }
    }
    return nullptr;
}

}  // namespace mv
