// One field's reading from a pixel block already in memory: the area converted into its pattern
// text and read. Each field with a typical number, the longest money its area reads, and two
// readings that fail: a money cut off by the area's edge (no delimiter in reach), and glyphs
// of another font that match nothing, scanned to the area's end. The conversion alone beside.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BenchMain.h"
#include "capture/RecognizeArea.h"
#include "platform/fake/GameScreen.h"
#include "platform/fake/VirtualClock.h"
#include "recognition/Binarizer.h"
#include "run/App.h"

const char* const kMeasures =
    "One field's reading (conversion + read) per field, the longest money and two failed "
    "readings; the conversion alone per field: time min/median/max";

namespace {

using mv::GameScreen::Font;

// A field as the game shows it. An empty text stands for the longest money its area reads,
// found on first use, with the extra digits after it.
struct Field {
    const char* name;
    int area;
    std::string text;
    Font font;
    std::string caption;  // what the reading shows; empty: the text as drawn
    std::string extra;
};

const Field kFields[] = {
    {"level", 0, "125", Font::Standard, "125", ""},
    {"exp", 1, "56.78%", Font::Standard, "5678", ""},
    {"money", 2, "1234567", Font::Standard, "1234567", ""},
    {"money_longest", 2, "", Font::Standard, "", ""},
    {"money_cut_off", 2, "", Font::Standard, "認識NG", "9"},
    {"money_no_glyph", 2, "1234567", Font::Second, "NotFind", ""},
};

mv::PixelBlock areaBlock(const mv::Settings& settings, int area, const std::string& text,
                         Font font) {
    const mv::CaptureRect& r = settings.CaptureArea[area];
    mv::PixelBlock block(r.ex, r.ey);
    std::fill(block.pixels.begin(), block.pixels.end(), mv::GameScreen::kBackground);
    mv::GameScreen::drawText(block, settings, area, 0, 0, text, mv::GameScreen::kInk[area], font);
    return block;
}

struct Reader {
    mv::VirtualClock clock;
    mv::App app;
    mv::CaptureReadout lblCapture;
    Reader() {
        app.ports.clock = &clock;
        app.lblCapture = &lblCapture;
    }
    mv::PatternText convert(int area, const mv::PixelBlock& block) const {
        const mv::Settings& s = app.settings;
        return mv::Binarizer(s.BinarizeThreshold[area], s.BinarizeMask[area]).convert(block);
    }
    std::string read(int area, const mv::PixelBlock& block) {
        app.recognition.CapturedPattern[area] = convert(area, block);
        return mv::RecognizeArea(app, area);
    }
};

// The most digits of money its area still reads, from 1234567890 over and over.
const std::string& longestMoney() {
    static const std::string longest = [] {
        Reader reader;
        std::string text;
        std::string read;
        for (int n = 0; n < 40; ++n) {
            text += "1234567890"[n % 10];
            if (reader.read(2, areaBlock(reader.app.settings, 2, text, Font::Standard)) != text) {
                break;
            }
            read = text;
        }
        return read;
    }();
    return longest;
}

Field resolved(Field f) {
    if (f.text.empty()) {
        f.text = longestMoney() + f.extra;
    }
    if (f.caption.empty()) {
        f.caption = f.text;
    }
    return f;
}

void BM_Read(benchmark::State& state, const Field& field) {
    const Field f = resolved(field);
    Reader reader;
    const mv::PixelBlock block = areaBlock(reader.app.settings, f.area, f.text, f.font);
    for (auto _ : state) {
        std::string result = reader.read(f.area, block);
        benchmark::DoNotOptimize(result);
    }
    if (reader.lblCapture.caption(f.area) != f.caption) {
        state.SkipWithError(("read as " + reader.lblCapture.caption(f.area)).c_str());
    }
    state.SetLabel(f.text);
}

void BM_Convert(benchmark::State& state, const Field& field) {
    const Field f = resolved(field);
    const Reader reader;
    const mv::PixelBlock block = areaBlock(reader.app.settings, f.area, f.text, f.font);
    for (auto _ : state) {
        mv::PatternText pattern = reader.convert(f.area, block);
        benchmark::DoNotOptimize(pattern);
    }
}

const bool kRegistered = [] {
    for (const Field& f : kFields) {
        benchmark::RegisterBenchmark((std::string("BM_Read/") + f.name).c_str(), BM_Read, f)
            ->Apply(minMedianMax);
    }
    // An area's conversion costs the same whatever it shows: once per field.
    for (const Field& f : kFields) {
        if (f.font == Font::Standard && !f.text.empty()) {
            benchmark::RegisterBenchmark((std::string("BM_Convert/") + f.name).c_str(), BM_Convert,
                                         f)
                ->Apply(minMedianMax);
        }
    }
    return true;
}();

}  // namespace
