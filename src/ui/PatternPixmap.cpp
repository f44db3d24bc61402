/*
 * Draws a yes-or-no pattern into a small image, one pixel a cell, then enlarges it.
 */
#include "ui/PatternPixmap.h"

#include <QImage>

namespace mv {

namespace {
constexpr QRgb kInkColour = qRgb(0, 0, 0);
constexpr QRgb kBackgroundColour = qRgb(255, 255, 255);
}  // namespace

QPixmap patternPixmap(int columns, int rows, const std::function<bool(int, int)>& ink, int zoom) {
    if (columns <= 0 || rows <= 0) {
        return {};
    }
    QImage image(columns, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            image.setPixel(x, y, ink(x, y) ? kInkColour : kBackgroundColour);
        }
    }
    // The default scaling is unsmoothed, so a cell becomes a sharp zoom x zoom block: 3 x 2 cells
    // at zoom 4 give 12 x 8 pixels.
    return QPixmap::fromImage(image.scaled(columns * zoom, rows * zoom));
}

}  // namespace mv
