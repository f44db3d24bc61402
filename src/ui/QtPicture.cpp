/*
 * Converts a picture's 32-bit pixels, stored in rows without padding, to a pixmap.
 */
#include "ui/QtPicture.h"

#include <QImage>

namespace mv {

QPixmap qtPixmap(const Picture& picture) {
    if (picture.empty()) {
        return {};
    }
    const PixelBlock& px = picture.pixels();
    const QImage image(reinterpret_cast<const uchar*>(px.pixels.data()), px.width, px.height,
                       px.width * 4, QImage::Format_RGB32);
    // The QImage merely borrows the picture's memory; copy() gives it pixels of its own.
    return QPixmap::fromImage(image.copy());
}

}  // namespace mv
