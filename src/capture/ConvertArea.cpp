#include "capture/ConvertArea.h"

#include "app/App.h"
#include "recognition/Binarizer.h"

namespace mv {

void ConvertArea(App& app, WindowHandle window, const CaptureRect& area, int index, int threshold,
                 int mask) {
    if (index < 0 || index >= kAreaCount) {
        return;
    }
    PixelBlock block =
        app.ports.windows->copyArea(window, true, area.sx, area.sy, area.ex, area.ey);
    app.recognition.CapturedPattern[index] = Binarizer(threshold, mask).convert(block);
}

}  // namespace mv
