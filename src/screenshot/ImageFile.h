#pragma once

#include <string>

#include "app/Error.h"
#include "capture/Picture.h"
#include "image/ImageEncoder.h"

namespace mv {

// Encodes picture and replaces fileName with it in one piece (a temporary file in the same
// folder, then a rename): nobody sees half an image, and an existing file is overwritten.
// An empty picture writes nothing and is an error.
Status saveImageFile(const Picture& picture, const ImageEncoder& encoder,
                     const std::string& fileName);

Status saveBmpFile(const Picture& picture, const std::string& fileName);
Status SavePngFile(const Picture& picture, const std::string& fileName);
// quality is clamped into 25 ... 100.
Status SaveJpegFile(const Picture& picture, const std::string& fileName, int quality);

}  // namespace mv
