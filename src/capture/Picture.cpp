/*
 * Gives access to the shared pixels and saves them by encoding the whole bitmap in memory first.
 */
#include "capture/Picture.h"

#include <string_view>

#include "app/TextFile.h"
#include "image/Bmp.h"

namespace mv {

const PixelBlock& Picture::pixels() const {
    // Static, so the returned reference stays valid when there is no block.
    static const PixelBlock kNone;
    return m_pixels ? *m_pixels : kNone;
}

Status Picture::saveBmp(const std::string& path) const {
    if (empty()) {
        return Error{kNoPictureError, "no picture to save as " + path};
    }
    std::vector<std::uint8_t> bytes = encodeBmp(*m_pixels);
    return writeFileAtomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace mv
