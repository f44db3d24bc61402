#include "forms/OverlayPlace.h"

namespace mv {
namespace {

struct Span {
    int start = 0;
    int length = 0;
    bool overlaps(const Span& o) const {
        return length > 0 && o.length > 0 && start < o.start + o.length && o.start < start + length;
    }
};

Span across(const CaptureRect& a, bool horizontal) {
    return horizontal ? Span{a.sx, a.ex} : Span{a.sy, a.ey};
}

// The first position from start towards the far end (lo..hi, step's direction) where the panel
// (along: the moving span; fixed: the other one) covers no area.
std::optional<int> slide(int start, int lo, int hi, int length, bool horizontal, const Span& fixed,
                         const std::array<CaptureRect, kAreaCount>& areas) {
    const int direction = start == lo ? 1 : -1;
    int at = start;
    while (at >= lo && at <= hi) {
        const CaptureRect* hit = nullptr;
        for (const CaptureRect& a : areas) {
            if (Span{at, length}.overlaps(across(a, horizontal)) &&
                fixed.overlaps(across(a, !horizontal))) {
                hit = &a;
                break;
            }
        }
        if (!hit) {
            return at;
        }
        const Span blocked = across(*hit, horizontal);
        at = direction > 0 ? blocked.start + blocked.length : blocked.start - length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<OverlayPlace> placeOverlay(const WindowRect& client, int width, int height,
                                         int corner, int margin,
                                         const std::array<CaptureRect, kAreaCount>& areas) {
    const int maxX = client.width - width - margin;
    const int maxY = client.height - height - margin;
    if (width <= 0 || height <= 0 || maxX < margin || maxY < margin) {
        return std::nullopt;
    }
    const bool right = corner == 1 || corner == 3;
    const bool bottom = corner >= 2;
    const int x = right ? maxX : margin;
    const int y = bottom ? maxY : margin;
    const auto place = [&](int px, int py) {
        return OverlayPlace{{client.left + px, client.top + py, width, height}, px != x || py != y};
    };
    if (const auto along = slide(x, margin, maxX, width, true, Span{y, height}, areas)) {
        return place(*along, y);
    }
    if (const auto down = slide(y, margin, maxY, height, false, Span{x, width}, areas)) {
        return place(x, *down);
    }
    return std::nullopt;
}

}  // namespace mv
