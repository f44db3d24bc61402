#include "screenshot/ImageFile.h"

#include <string_view>

#include "app/TextFile.h"
#include "image/BmpEncoder.h"
#include "image/JpegEncoder.h"
#include "image/PngEncoder.h"

namespace mv {

namespace {

constexpr int kNoPicture = 2000;

}  // namespace

Status saveImageFile(const Picture& picture, const ImageEncoder& encoder,
                     const std::string& fileName) {
    if (picture.empty()) {
        return Error{kNoPicture, "no window to capture for " + fileName};
    }
    auto bytes = encoder.encode(picture.pixels());
    if (!bytes) {
        return Error{bytes.error().number, bytes.error().description + " for " + fileName};
    }
    const std::vector<std::uint8_t>& data = bytes.value();
    return writeFileAtomic(
        fileName, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

Status saveBmpFile(const Picture& picture, const std::string& fileName) {
    return saveImageFile(picture, BmpEncoder(), fileName);
}

Status SavePngFile(const Picture& picture, const std::string& fileName) {
    return saveImageFile(picture, PngEncoder(), fileName);
}

Status SaveJpegFile(const Picture& picture, const std::string& fileName, int quality) {
    return saveImageFile(picture, JpegEncoder(quality), fileName);
}

}  // namespace mv
