// One full reading of the three default capture areas, from pixel blocks already in memory:
// each area converted into its pattern text and read.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "run/App.h"
#include "platform/fake/GameScreen.h"
#include "platform/fake/VirtualClock.h"
#include "recognition/Binarizer.h"
#include "capture/RecognizeArea.h"

namespace {

mv::PixelBlock areaBlock(const mv::Settings& settings, int area, const std::string& text) {
    const mv::CaptureRect& r = settings.CaptureArea[area];
    mv::PixelBlock block(r.ex, r.ey);
    std::fill(block.pixels.begin(), block.pixels.end(), mv::GameScreen::kBackground);
    mv::GameScreen::drawText(block, settings, area, 0, 0, text, mv::GameScreen::kInk[area]);
    return block;
}

void BM_ReadThreeDefaultAreas(benchmark::State& state) {
    mv::VirtualClock clock;
    mv::App app;
    app.ports.clock = &clock;
    mv::CaptureReadout lblCapture;
    app.lblCapture = &lblCapture;
    const mv::Settings& s = app.settings;
    const mv::PixelBlock blocks[mv::kAreaCount] = {
        areaBlock(s, 0, "125"), areaBlock(s, 1, "56.78%"), areaBlock(s, 2, "1234567")};
    for (auto _ : state) {
        for (int area = 0; area < mv::kAreaCount; ++area) {
            app.recognition.CapturedPattern[area] =
                mv::Binarizer(s.BinarizeThreshold[area], s.BinarizeMask[area])
                    .convert(blocks[area]);
            std::string result = mv::RecognizeArea(app, area);
            benchmark::DoNotOptimize(result);
        }
    }
    if (lblCapture.caption(0) != "125" || lblCapture.caption(1) != "5678" ||
        lblCapture.caption(2) != "1234567") {
        state.SkipWithError("the areas were not read");
    }
}
BENCHMARK(BM_ReadThreeDefaultAreas);

// The conversion's share of the above.
void BM_ConvertThreeDefaultAreas(benchmark::State& state) {
    const mv::Settings s;
    const mv::PixelBlock blocks[mv::kAreaCount] = {
        areaBlock(s, 0, "125"), areaBlock(s, 1, "56.78%"), areaBlock(s, 2, "1234567")};
    for (auto _ : state) {
        for (int area = 0; area < mv::kAreaCount; ++area) {
            mv::PatternText pattern = mv::Binarizer(s.BinarizeThreshold[area], s.BinarizeMask[area])
                                          .convert(blocks[area]);
            benchmark::DoNotOptimize(pattern);
        }
    }
}
BENCHMARK(BM_ConvertThreeDefaultAreas);

}  // namespace
