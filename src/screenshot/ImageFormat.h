#pragma once

#include <string>
#include <string_view>

#include "app/Error.h"
#include "capture/Picture.h"

namespace mv {

// One value of Settings::SaveFormat: the file extension it gives and how it saves a picture.
struct ImageFormat {
    std::string_view key;
    std::string_view extension;
    Status (*save)(const Picture& picture, const std::string& fileName);
};

// The format of key (".bmp", ".png", ".jpg90", ".jpg70", compared exactly); nullptr for any
// other text, with which nothing is captured or written.
const ImageFormat* findImageFormat(std::string_view key);

}  // namespace mv
