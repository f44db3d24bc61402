#pragma once

#include <QPixmap>

#include "capture/Picture.h"

namespace mv {

// A captured picture as Qt shows it; a null pixmap for an empty picture.
QPixmap qtPixmap(const Picture& picture);

}  // namespace mv
