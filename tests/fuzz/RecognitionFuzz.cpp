// Feeds random pixel blocks, capture areas, binarization settings and reference glyphs to the
// conversion and the reading (ConvertArea and RecognizeArea beside a fake game window) and
// checks both against a plain reading that follows the rules character by character: ink by
// the three threshold and mask rules, the column sums as four upper-case hexadecimal digits,
// the first digit by substring search, the scan one column or one glyph at a time up to its
// bound. The result and the read-out caption must agree.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "run/App.h"
#include "capture/ConvertArea.h"
#include "platform/fake/FakeWindowSystem.h"
#include "capture/RecognizeArea.h"

namespace {

struct Plain {
    std::string result;
    std::string caption;
};

// The mask first moves the level (to 0 from the mask up, or to 1020 up to the mask), then the
// threshold decides.
bool plainInk(long long v, int threshold, int mask) {
    const long long t4 = 4LL * threshold;
    const long long m4 = 4LL * mask;
    if (m4 >= 0 && t4 < m4 && v >= m4) {
        v = 0;
    } else if (m4 >= 0 && t4 >= m4 && v <= m4) {
        v = 1020;
    }
    return v >= t4;
}

std::string plainPattern(const mv::PixelBlock& client, const mv::CaptureRect& a, int threshold,
                         int mask) {
    std::string text;
    for (int x = 0; x < a.ex; ++x) {
        std::uint32_t sum = 0;
        for (int y = 0; y < a.ey; ++y) {
            const int cx = a.sx + x;
            const int cy = a.sy + y;
            std::uint32_t pixel = 0;
            if (cx >= 0 && cy >= 0 && cx < client.width && cy < client.height) {
                pixel = client.at(cx, cy);
            }
            const int v = static_cast<int>((pixel & 0xFF) + 2 * ((pixel >> 8) & 0xFF) +
                                           ((pixel >> 16) & 0xFF));
            if (plainInk(v, threshold, mask)) {
                sum += 1u << y;
            }
        }
        char group[16];
        std::snprintf(group, sizeof group, "%08X", sum);
        text += std::string(group).substr(4);
    }
    return text;
}

// Positions are 1-based, as the rules count them.
Plain plainReading(const std::string& p, const mv::Settings& s, int area) {
    const auto& refs = s.ReferencePattern;
    const long long width = s.PatternSize[area].Width;
    const long long glyph = 4 * width;
    const long long len = static_cast<long long>(p.size());
    long long start = len;
    int d = 0;
    for (int g = 0; g < 10; ++g) {
        const auto found = p.find(refs[g][area]);
        if (found != std::string::npos && static_cast<long long>(found) + 1 < start) {
            start = static_cast<long long>(found) + 1;
            d = g;
        }
    }
    if (start == len) {
        return {"", "NotFind"};
    }
    std::string text;
    long long pos = start;
    const long long bound = 4 * (static_cast<long long>(s.CaptureArea[area].ex) - width);
    while (true) {
        if (pos > bound || glyph <= 0) {
            text.clear();
            break;
        }
        if (pos != start) {
            d = 0;
        }
        const std::string window = pos - 1 < len ? p.substr(pos - 1, glyph) : std::string();
        int matched = -1;
        for (int g = d; g <= 10; ++g) {
            if (window == refs[g][area]) {
                matched = g;
                break;
            }
        }
        if (matched < 0) {
            pos += 4;
        } else if (matched == 10) {
            break;
        } else {
            text += static_cast<char>('0' + matched);
            pos += glyph;
        }
    }
    if (text.empty()) {
        return {"", "認識NG"};
    }
    std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    // The fixed-point readings hold at most 922337203685477.
    if (digits.size() > 15 || std::stoull(digits) > 922337203685477ULL) {
        return {"", "認識NG"};
    }
    return {digits, text};
}

std::string groupText(std::uint16_t value) {
    char group[8];
    std::snprintf(group, sizeof group, "%04X", value);
    return group;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    mv::App app;
    mv::CaptureReadout lblCapture;
    app.lblCapture = &lblCapture;
    mv::Settings& s = app.settings;
    const int area = in.ConsumeIntegralInRange(0, 2);
    s.BinarizeThreshold[area] = in.ConsumeIntegralInRange(-5, 260);
    s.BinarizeMask[area] = in.ConsumeBool() ? -1 : in.ConsumeIntegralInRange(-5, 260);
    const int width = in.ConsumeIntegralInRange(0, 6);
    s.PatternSize[area].Width = width;
    const int rows = in.ConsumeIntegralInRange(0, 18);

    // The glyphs: column values, drawn into the game window below; their reference texts are
    // mostly those columns, sometimes blank, of another length or any bytes at all.
    const auto drawn = static_cast<std::uint16_t>((1u << std::min(rows, 16)) - 1);
    std::vector<std::vector<std::uint16_t>> glyphs(mv::kGlyphCount);
    for (int g = 0; g < mv::kGlyphCount; ++g) {
        std::string& ref = s.ReferencePattern[g][area];
        ref.clear();
        for (int c = 0; c < width; ++c) {
            glyphs[g].push_back(in.ConsumeBool() ? 0 : in.ConsumeIntegral<std::uint16_t>() & drawn);
        }
        for (std::uint16_t column : glyphs[g]) {
            ref += groupText(column);
        }
        switch (in.ConsumeIntegralInRange(0, 7)) {
            case 0:
                ref = std::string(ref.size(), '0');
                break;
            case 1:
                ref = ref.substr(0, ref.size() - std::min<std::size_t>(ref.size(), 1));
                break;
            case 2:
                ref = in.ConsumeRandomLengthString(4 * width + 2);
                break;
            default:
                break;
        }
    }

    // The window: glyphs and stray columns side by side, ink in one colour on another.
    const bool plainColours = in.ConsumeBool();
    const std::uint32_t ink = plainColours ? 0xFFFFFF : in.ConsumeIntegral<std::uint32_t>();
    const std::uint32_t paper = plainColours ? 0 : in.ConsumeIntegral<std::uint32_t>();
    std::vector<std::uint16_t> columns;
    const int tokens = in.ConsumeIntegralInRange(0, 12);
    for (int t = 0; t < tokens; ++t) {
        const int pick = in.ConsumeIntegralInRange(0, mv::kGlyphCount + 1);
        if (pick < mv::kGlyphCount) {
            columns.insert(columns.end(), glyphs[pick].begin(), glyphs[pick].end());
        } else {
            columns.push_back(in.ConsumeIntegral<std::uint16_t>());
        }
    }
    mv::PixelBlock client(static_cast<int>(columns.size()), rows);
    for (int x = 0; x < client.width; ++x) {
        for (int y = 0; y < rows; ++y) {
            client.at(x, y) = (columns[x] >> y & 1) ? ink : paper;
        }
    }
    mv::CaptureRect& rect = s.CaptureArea[area];
    const bool aligned = in.ConsumeBool();
    rect = {aligned ? 0 : in.ConsumeIntegralInRange(-2, 2),
            aligned ? 0 : in.ConsumeIntegralInRange(-2, 2),
            client.width + in.ConsumeIntegralInRange(-3, 6),
            rows + in.ConsumeIntegralInRange(-3, 3)};
    rect.ex = std::max(rect.ex, 0);
    rect.ey = std::max(rect.ey, 0);
    const std::string pattern =
        plainPattern(client, rect, s.BinarizeThreshold[area], s.BinarizeMask[area]);

    mv::FakeWindowSystem windows;
    app.ports.windows = &windows;
    const mv::WindowHandle window = windows.addWindow(s.TargetWindowName, client);
    mv::ConvertArea(app, window, rect, area, s.BinarizeThreshold[area], s.BinarizeMask[area]);
    if (app.recognition.CapturedPattern[area].text() != pattern) {
        std::fprintf(stderr, "pattern %s, plainly %s\n",
                     app.recognition.CapturedPattern[area].text().c_str(), pattern.c_str());
        std::abort();
    }
    const std::string result = mv::RecognizeArea(app, area);
    const Plain plain = plainReading(pattern, s, area);
    const std::string& caption = lblCapture.caption(area);
    if (result != plain.result || caption != plain.caption) {
        std::fprintf(stderr, "read \"%s\" (%s), plainly \"%s\" (%s) in %s\n", result.c_str(),
                     caption.c_str(), plain.result.c_str(), plain.caption.c_str(), pattern.c_str());
        std::abort();
    }
    return 0;
}
