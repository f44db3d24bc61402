// "画面から選ぶ" on a 4K game window (3840 x 2160): what one repaint of a view's worth of the
// picture costs at 1x and 8x, and one drag step (the rectangle moved, its area read again from
// the copy). Both work on the one copy taken when the window opened. QT_QPA_PLATFORM picks the
// display (offscreen when unset).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "BenchMain.h"
#include "BenchApplication.h"
#include "run/App.h"
#include "platform/fake/FakeWindowSystem.h"
#include "platform/fake/GameScreen.h"
#include "ui/FormAreaPicker.h"

const char* const kMeasures =
    "Area picker on a 4K window: one repaint at 1x and 8x, one drag step, time min/median/max";

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

struct Picker {
    Picker() {
        benchApplication();
        const mv::GameReadings readings{125, 5678, 1234567};
        windows.addWindow(mv::kDefaultTargetWindowName,
                          mv::GameScreen::renderLayout(
                              readings, mv::GameScreen::randomLayout(readings, kWidth, kHeight, 1),
                              kWidth, kHeight, 1));
        app.ports.windows = &windows;
        form = std::make_unique<mv::FormAreaPicker>(app);
        canvas = form->findChild<QWidget*>(QStringLiteral("picPicker"));
    }
    mv::FakeWindowSystem windows;
    mv::App app;
    std::unique_ptr<mv::FormAreaPicker> form;
    QWidget* canvas = nullptr;
};

void BM_RepaintAView(benchmark::State& state) {
    Picker picker;
    const int zoom = static_cast<int>(state.range(0));
    picker.form->zoomTo(zoom, QPoint(0, 0), false);
    // A view's worth in the middle of the enlarged picture.
    const QRect view(kWidth * zoom / 2, kHeight * zoom / 2, 900, 500);
    for (auto _ : state) {
        QPixmap drawn = picker.canvas->grab(view);
        benchmark::DoNotOptimize(drawn);
    }
}
BENCHMARK(BM_RepaintAView)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Apply(minMedianMax);

void BM_DragStep(benchmark::State& state) {
    Picker picker;
    mv::AreaPicker& model = picker.form->model();
    const mv::CaptureRect start = model.rect(2);
    model.press(start.sx + start.ex / 2, start.sy + start.ey / 2);
    int step = 0;
    for (auto _ : state) {
        model.drag(start.sx + start.ex / 2 + step % 50, start.sy + start.ey / 2);
        ++step;
        benchmark::DoNotOptimize(model.reading(2));
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond)->Apply(minMedianMax);

}  // namespace
