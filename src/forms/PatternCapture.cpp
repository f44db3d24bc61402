#include "forms/PatternCapture.h"

#include "run/App.h"
#include "app/DebugLog.h"
#include "app/Wait.h"
#include "capture/Capture.h"
#include "capture/PatternFile.h"

namespace mv {

std::array<Picture, kAreaCount> patternCapture(App& app) {
    std::array<Picture, kAreaCount> pictures;
    WaitMs(*app.ports.clock, kPatternCaptureWaitMs);
    for (int area = 0; area < kAreaCount; ++area) {
        const CaptureRect& r = app.settings.CaptureArea[area];
        pictures[area] = CaptureForegroundArea(app, {r.sx, r.sy, r.ex, r.ey}, 0, true);
        const Status saved = pictures[area].saveBmp(patternFilePath(app, area));
        if (!saved) {
            ErrorTrap trap;
            trap.note(saved);
            trap.finish(app, "cmdCapture");
            return pictures;
        }
    }
    DebugLog(app, "Pattern Capture and Save ･･･ End ");
    return pictures;
}

}  // namespace mv
