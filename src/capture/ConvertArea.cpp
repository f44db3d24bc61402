/*
 * Turns a screen rectangle into the pattern text of one capture area. The index, the width and the
 * position on the screen are checked before any pixels are copied. Then strips are copied and
 * binarized from left to right, and their columns joined into one text. Every exit after the index
 * check stores a result, so no pattern from an earlier capture remains.
 */
#include "capture/ConvertArea.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "run/App.h"
#include "app/DebugLog.h"
#include "recognition/Binarizer.h"

namespace mv {

void ConvertArea(App& app, WindowHandle window, const CaptureRect& area, int index, int threshold,
                 int mask) {
    if (index < 0 || index >= kAreaCount) {
        return;
    }
    if (area.ex > kMaxConvertedWidth) {
        app.recognition.CapturedPattern[index] = PatternText();
        return;
    }
    constexpr int kStrip = 4096;
    const Binarizer binarizer(threshold, mask);
    const int rows = std::clamp(area.ey, 0, Binarizer::kPatternRows);
    // A negative width counts as 0, which skips the loop and gives a text made from no columns.
    const int width = std::max(area.ex, 0);
    // Only what is converted must be on the screen: rows below the pattern's are never read.
    if (window && !app.ports.windows->areaOnScreen(window, true, area.sx, area.sy, width, rows)) {
        if (app.DebugMode) {
            DebugLog(app, "Capture Area Outside Screen : " + std::to_string(index) + " ");
        }
        app.recognition.CapturedPattern[index] = PatternText();
        return;
    }
    std::vector<std::uint16_t> columns;
    columns.reserve(static_cast<std::size_t>(width));
    for (int x = 0; x < width; x += kStrip) {
        // The last strip takes the remainder: a width of 10000 is copied as 4096, 4096 and 1808.
        const int strip = std::min(kStrip, width - x);
        // Added in 64 bits, since a large sx plus x could overflow an int.
        const long long left = static_cast<long long>(area.sx) + x;
        if (left > std::numeric_limits<int>::max()) {
            // Keeps the columns already converted and fills the rest with zeros, so the count
            // still equals width.
            columns.resize(static_cast<std::size_t>(width), 0);  // beyond every window
            break;
        }
        const std::vector<std::uint16_t> part = binarizer.columns(app.ports.windows->copyArea(
            window, true, static_cast<int>(left), area.sy, strip, rows));
        columns.insert(columns.end(), part.begin(), part.end());
    }
    app.recognition.CapturedPattern[index] = PatternText::fromColumns(std::move(columns));
}

// index must already be in range, as the settings are read before ConvertArea checks it.
void ConvertSettingsArea(App& app, WindowHandle window, int index) {
    const Settings& s = app.settings;
    ConvertArea(app, window, s.CaptureArea[index], index, s.BinarizeThreshold[index],
                s.BinarizeMask[index]);
}

}  // namespace mv
