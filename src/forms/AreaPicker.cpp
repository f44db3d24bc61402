/*
 * Lets the user place the capture areas on a picture of the game window and shows what recognition
 * reads in each. capture takes the picture, press fixes the grip and the starting rectangle, and
 * drag or nudge then changes the selected area. Both keep the rectangle inside the picture and
 * read the area again, which renews its pattern, its reading and the flag for an unknown font.
 * autoDetect instead searches the picture for values the user typed. The settings' capture areas
 * are written only by accept.
 */
#include "forms/AreaPicker.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "run/App.h"
#include "capture/Capture.h"
#include "forms/AreaCaptions.h"
#include "learn/AreaLocation.h"
#include "recognition/Binarizer.h"
#include "recognition/DigitScan.h"
#include "recognition/ReferenceGlyphs.h"

namespace mv {

namespace {

// How near an edge, in screen pixels, a press takes hold of it.
constexpr int kGripPixels = 4;

// The part of picture under r; what lies outside it is black.
PixelBlock cut(const PixelBlock& picture, const CaptureRect& r) {
    // A negative width or height gives an empty block.
    PixelBlock part(std::max(r.ex, 0), std::max(r.ey, 0));
    for (int y = 0; y < part.height; ++y) {
        // The configuration reader does not check ranges, so sx and sy can be near the limit of
        // int; summing in 64 bits keeps the addition from overflowing.
        const long long py = static_cast<long long>(r.sy) + y;
        for (int x = 0; x < part.width; ++x) {
            const long long px = static_cast<long long>(r.sx) + x;
            if (px >= 0 && py >= 0 && px < picture.width && py < picture.height) {
                part.at(x, y) = picture.at(static_cast<int>(px), static_cast<int>(py));
            }
        }
    }
    return part;
}

std::string rectText(const CaptureRect& r) {
    return std::to_string(r.sx) + ", " + std::to_string(r.sy) + ", " + std::to_string(r.ex) + ", " +
           std::to_string(r.ey);
}

}  // namespace

AreaPicker::AreaPicker(App& app) : m_app(app), m_rects(app.settings.CaptureArea) {
    // Gives every area a pattern and a reading even before the first capture.
    readAll();
}

bool AreaPicker::capture() {
    // Dropped first, so that after a failed capture the areas are read from an empty picture and
    // not from the previous one.
    m_picture = PixelBlock();
    m_window = m_app.ports.windows ? findTargetWindow(m_app) : WindowHandle{};
    if (!m_window) {
        m_message = gameWindowMissing(m_app.settings);
        readAll();
        return false;
    }
    const WindowRect client = m_app.ports.windows->clientRect(m_window);
    m_picture = m_app.ports.windows->copyArea(m_window, true, 0, 0, client.width, client.height);
    m_message.clear();
    // On a new picture no area counts as placed by the user. This has to precede readAll, which
    // consults m_placed.
    m_placed = {};
    readAll();
    return true;
}

// Any number that is no area clears the selection.
void AreaPicker::select(int area) {
    m_selected = area >= 0 && area < kAreaCount ? area : -1;
}

void AreaPicker::setZoom(int zoom) {
    // gripAt divides by m_zoom, so the lower bound must stay above zero.
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
}

// The result carries the grip flags in its low byte and the area from bit 8 up; press takes the
// two apart.
unsigned AreaPicker::gripAt(int x, int y) const {
    // Turns screen pixels into picture pixels: 2 at zoom 2, and at zoom 8 the quotient 0 is raised
    // to 1 so that edges can still be caught.
    const int reach = std::max(1, kGripPixels / m_zoom);
    // The extra pass at -1 tries the selected area first, so it wins where rectangles overlap; its
    // regular turn is skipped.
    for (int i = -1; i < kAreaCount; ++i) {
        const int area = i < 0 ? m_selected : i;
        if (area < 0 || (i >= 0 && area == m_selected)) {
            continue;
        }
        const CaptureRect& r = m_rects[area];
        // A small rectangle keeps a middle to take it by.
        const int reachX = std::max(1, std::min(reach, r.ex / 4));
        const int reachY = std::max(1, std::min(reach, r.ey / 4));
        if (x < r.sx - reachX || x > r.sx + r.ex + reachX || y < r.sy - reachY ||
            y > r.sy + r.ey + reachY) {
            continue;
        }
        unsigned grip = None;
        const int left = std::abs(x - r.sx);
        const int right = std::abs(x - (r.sx + r.ex));
        const int top = std::abs(y - r.sy);
        const int bottom = std::abs(y - (r.sy + r.ey));
        if (std::min(left, right) <= reachX) {
            // On a tie the right edge wins, as the bottom edge does below. Both axes may set a
            // flag, which makes a corner grip.
            grip |= right <= left ? Right : Left;
        }
        if (std::min(top, bottom) <= reachY) {
            grip |= bottom <= top ? Bottom : Top;
        }
        if (grip == None && x >= r.sx && x < r.sx + r.ex && y >= r.sy && y < r.sy + r.ey) {
            grip = Move;
        }
        if (grip != None) {
            return grip | static_cast<unsigned>(area) << 8;
        }
    }
    return None;
}

void AreaPicker::press(int x, int y) {
    const unsigned hit = gripAt(x, y);
    m_grip = hit & 0xFF;
    if (m_grip == None) {
        m_selected = -1;
        return;
    }
    m_selected = static_cast<int>(hit >> 8);
    m_pressX = x;
    m_pressY = y;
    // drag works from this rectangle and the total distance since the press, so a limit hit on the
    // way does not distort the later positions.
    m_pressed = m_rects[m_selected];
}

void AreaPicker::drag(int x, int y) {
    if (m_grip == None || m_selected < 0) {
        return;
    }
    const int dx = x - m_pressX;
    const int dy = y - m_pressY;
    const CaptureRect& p = m_pressed;
    CaptureRect r = p;
    if (m_grip == Move) {
        r.sx = p.sx + dx;
        r.sy = p.sy + dy;
    }
    if (m_grip & Left) {
        // The left edge stops one pixel short of the right one: with sx 53 and ex 30 it gets no
        // further than 82, leaving width 1. The top edge follows the same rule.
        r.sx = std::min(p.sx + dx, p.sx + p.ex - 1);
        r.ex = p.sx + p.ex - r.sx;
    }
    if (m_grip & Right) {
        r.ex = std::max(p.ex + dx, 1);
    }
    if (m_grip & Top) {
        r.sy = std::min(p.sy + dy, p.sy + p.ey - 1);
        r.ey = p.sy + p.ey - r.sy;
    }
    if (m_grip & Bottom) {
        r.ey = std::max(p.ey + dy, 1);
    }
    // clampRect alone would push the rectangle back at full size. Dragging the left edge of 53, 30
    // by -60 gives -7, 90, which becomes 0, 83 here, so the right edge remains at 83. A move keeps
    // its size and is left to clampRect.
    if (m_grip != Move) {
        // An edge dragged past the picture's stops at it; the opposite edge stays.
        if (r.sx < 0) {
            r.ex += r.sx;
            r.sx = 0;
        }
        if (r.sy < 0) {
            r.ey += r.sy;
            r.sy = 0;
        }
    }
    clampRect(r);
    m_rects[m_selected] = r;
    // Set before reading, since readArea reports an unknown font only for a placed area.
    m_placed[m_selected] = true;
    readArea(m_selected);
}

void AreaPicker::nudge(int dx, int dy, bool size) {
    if (m_selected < 0) {
        return;
    }
    // Changes the stored rectangle directly, one step on top of the last, unlike drag.
    CaptureRect& r = m_rects[m_selected];
    if (size) {
        r.ex = std::max(r.ex + dx, 1);
        r.ey = std::max(r.ey + dy, 1);
    } else {
        r.sx += dx;
        r.sy += dy;
    }
    clampRect(r);
    m_placed[m_selected] = true;
    readArea(m_selected);
}

void AreaPicker::clampRect(CaptureRect& r) const {
    if (m_picture.empty()) {
        return;
    }
    // Sizes come first: once ex is at most the picture's width, the upper bound for sx cannot be
    // negative, and std::clamp requires ordered bounds. For an empty picture they would not be,
    // hence the early return.
    r.ex = std::clamp(r.ex, 1, m_picture.width);
    r.ey = std::clamp(r.ey, 1, m_picture.height);
    r.sx = std::clamp(r.sx, 0, m_picture.width - r.ex);
    r.sy = std::clamp(r.sy, 0, m_picture.height - r.ey);
}

int AreaPicker::columns(int area) const {
    return static_cast<int>(m_patterns[area].columns().size());
}

int AreaPicker::rows(int area) const {
    // Rows beyond what a pattern column can hold are not read, however tall the rectangle is.
    return std::clamp(m_rects[area].ey, 0, Binarizer::kPatternRows);
}

// Bit number row of a column is its pixel, row 0 being the lowest bit. Positions outside the
// pattern count as blank.
bool AreaPicker::ink(int area, int column, int row) const {
    const auto& c = m_patterns[area].columns();
    return column >= 0 && column < static_cast<int>(c.size()) && row >= 0 &&
           row < Binarizer::kPatternRows && (c[static_cast<std::size_t>(column)] >> row & 1) != 0;
}

// Reads with the thresholds and reference glyphs of the settings, but at the rectangle being
// edited.
void AreaPicker::readArea(int area) {
    const Settings& s = m_app.settings;
    const CaptureRect& r = m_rects[area];
    m_patterns[area] = Binarizer(s.BinarizeThreshold[area], s.BinarizeMask[area])
                           .convert(cut(m_picture, {r.sx, r.sy, r.ex, rows(area)}));
    const DigitScan scan =
        scanDigits(*m_app.recognition.referencesFor(s, area), m_patterns[area], r.ex);
    const std::string value = readingOf(scan);
    m_readings[area] = value.empty() ? kNotRead : value;
    // A blank area says nothing about the font, so ink is required, and not a single digit may
    // have been recognized.
    m_fontUnknown[area] = m_placed[area] && m_patterns[area].inkBits() != 0 && !scan.digitFound;
}

void AreaPicker::readAll() {
    for (int area = 0; area < kAreaCount; ++area) {
        readArea(area);
    }
}

bool AreaPicker::offersLearning() const {
    return std::any_of(m_fontUnknown.begin(), m_fontUnknown.end(), [](bool b) { return b; });
}

// Empty exactly when offersLearning() is false. With areas 0 and 2 flagged the list reads "Lv、両".
std::string AreaPicker::learningHint() const {
    std::string areas;
    for (int area = 0; area < kAreaCount; ++area) {
        if (m_fontUnknown[area]) {
            areas += (areas.empty() ? "" : "、") + std::string(kAreaCaptions[area]);
        }
    }
    if (areas.empty()) {
        return {};
    }
    return areas + " は知らない字体で表示されています。「数字学習」でこの領域の数字を学習できます";
}

std::string AreaPicker::autoDetect(const std::string& line) {
    std::array<std::string, kAreaCount> typed;
    std::istringstream words(line);
    int count = 0;
    // Counts on past the third word, so that surplus words are refused below and not silently
    // ignored.
    for (std::string word; words >> word; ++count) {
        if (count < kAreaCount) {
            typed[count] = word;
        }
    }
    // With MoneyScan off the money value may be left out.
    if (count == kAreaCount - 1 && !m_app.settings.MoneyScan) {
        typed[kMoneyArea] = kNotSearched;
        count = kAreaCount;
    }
    if (count != kAreaCount) {
        return "ゲームに表示されている Lv Exp 両 の値を空白で区切って入力してください（例: 125 "
               "56.78% 1,234,567）";
    }
    const LocateInput input = parseLocateValues(typed, m_app.settings);
    if (input.refused) {
        return std::string(kAreaCaptions[*input.refused]) + ": 「" + typed[*input.refused] +
               "」はゲームの表示どおりの数ではありません";
    }
    Settings from = m_app.settings;
    // The search is given the rectangles as they stand in the picker, not the ones last accepted.
    from.CaptureArea = m_rects;
    const auto found = searchAreas(m_picture, from, input.values, [this](const CaptureRect& r) {
        return m_app.ports.windows &&
               m_app.ports.windows->areaOnScreen(m_window, true, r.sx, r.sy, r.ex, r.ey);
    });
    std::string lines;
    std::array<bool, kAreaCount> notFound{};
    for (int area = 0; area < kAreaCount; ++area) {
        std::string text = std::string(kAreaCaptions[area]) + ": ";
        const ShownValue* value = input.values[area] ? &*input.values[area] : nullptr;
        if (!found[area] || !value) {
            text += "探しません（MoneyScan がオフです）";
        } else {
            // Only Found moves a rectangle. NoInk does not flag the font, since without any ink
            // there is no glyph to learn.
            switch (found[area]->outcome) {
                case SearchOutcome::Found:
                    m_rects[area] = found[area]->rect;
                    text += "見つかりました (" + rectText(found[area]->rect) + ")";
                    if (found[area]->candidates > 1) {
                        text += "、" + std::to_string(found[area]->candidates) +
                                " か所のうち今の領域に最も近いもの";
                    }
                    break;
                case SearchOutcome::NoInk:
                    text += "二値化で文字になる画素が画面にありません";
                    break;
                case SearchOutcome::UnknownDigit:
                    text += "数字 " + std::to_string(found[area]->unknownDigit) +
                            " の字体が登録されていません";
                    notFound[area] = true;
                    break;
                case SearchOutcome::NotFound:
                    text += "「" + value->reading + "」と読める場所がありません";
                    notFound[area] = true;
                    break;
            }
        }
        lines += (lines.empty() ? "" : "\n") + text;
    }
    // Has to come before the loop: readArea sets m_fontUnknown anew and would wipe out the flags
    // merged in from notFound. A later drag or nudge of the area does replace them.
    readAll();
    for (int area = 0; area < kAreaCount; ++area) {
        m_fontUnknown[area] = m_fontUnknown[area] || notFound[area];
    }
    return lines;
}

void AreaPicker::accept() {
    m_app.settings.CaptureArea = m_rects;
}

}  // namespace mv
