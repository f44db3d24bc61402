#pragma once

#include <QPixmap>
#include <functional>

namespace mv {

// An area's pattern as the reading sees it, columns x rows, enlarged zoom times: ink dark on a
// light background. A null pixmap for an area without columns or rows.
QPixmap patternPixmap(int columns, int rows, const std::function<bool(int, int)>& ink, int zoom);

}  // namespace mv
