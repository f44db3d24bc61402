#include "forms/MainLayout.h"

namespace mv {

ResizePlan planResize(int clientWidth, int clientHeight, bool graph) {
    using namespace layout;
    ResizePlan p;
    p.clientWidth = clientWidth;
    p.clientHeight = clientHeight;
    if (p.clientHeight < kMinClientHeight) {
        p.clientHeight = kMinClientHeight;
        p.fixHeight = true;
    }
    if (graph) {
        if (p.clientWidth < kMinOuterWidthWithGraph) {
            p.clientWidth = p.outerWidth = kMinOuterWidthWithGraph;
        }
        p.graphVisible = true;
        p.graph = {kGraphX, kGraphY, p.clientWidth - kGraphWidthLess,
                   p.clientHeight - kGraphHeightLess};
    } else if (p.clientWidth != kOuterWidthWithoutGraph) {
        p.clientWidth = p.outerWidth = kOuterWidthWithoutGraph;
    }
    return p;
}

DebugItems planDebugItems(bool dispMode, int clientHeight, bool statusLine) {
    using namespace layout;
    DebugItems d;
    d.visible = dispMode;
    d.debugStrip = {kDebugX, clientHeight - kDebugHeight - kDebugBottomGap, kDebugWidth,
                    kDebugHeight};
    d.logHeight = dispMode ? clientHeight - kLogTop - kDebugHeight - 16
                           : clientHeight - kLogTop - kDebugBottomGap;
    if (statusLine) {
        d.logHeight -= kStatusHeight + kStatusGap;
        d.statusLine = {kLogX, kLogTop + d.logHeight + kStatusGap, kLogWidth, kStatusHeight};
    }
    return d;
}

}  // namespace mv
