// What a long wait costs: WaitMs on the program's Qt clock should sleep, not spin. Reports the
// process's CPU time (getrusage) spent during one wait as counters.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include "BenchMain.h"
#include "CpuTime.h"
#include "app/Wait.h"
#include "ui/QtClock.h"

const char* const kMeasures =
    "WaitMs on the Qt clock: wall time and process CPU per wait, min/median/max";

namespace {

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "QtWaitBench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void measureWait(benchmark::State& state, bool withTimer) {
    application();
    mv::QtClock clock;
    // The main window's 10-second poll and a faster one stand for the timers of a real run.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    if (withTimer) {
        timer.start(100);
    }
    double cpu = 0;
    for (auto _ : state) {
        double before = cpuMs();
        mv::WaitMs(clock, state.range(0));
        cpu += cpuMs() - before;
    }
    state.counters["cpu_ms_per_wait"] = cpu / static_cast<double>(state.iterations());
    state.counters["ticks_inside"] = ticks;
}

void BM_WaitMs(benchmark::State& state) {
    measureWait(state, false);
}
void BM_WaitMsWithTimer(benchmark::State& state) {
    measureWait(state, true);
}

// A wait in the closing steps, after the application was asked to quit: Qt then ends nested
// loops at once, and the wait must still sleep.
void BM_WaitMsWhileQuitting(benchmark::State& state) {
    QCoreApplication& app = application();
    mv::QtClock clock;
    double cpu = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, [&] {
            QCoreApplication::quit();
            double before = cpuMs();
            mv::WaitMs(clock, state.range(0));
            cpu += cpuMs() - before;
        });
        app.exec();
    }
    state.counters["cpu_ms_per_wait"] = cpu / static_cast<double>(state.iterations());
}

// One wait per repetition, three repetitions: a wait is long.
void oneWaitThrice(benchmark::internal::Benchmark* b) {
    b->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Apply(minMedianMax)
        ->Repetitions(3);
}

}  // namespace

BENCHMARK(BM_WaitMsWhileQuitting)->Arg(500)->Apply(oneWaitThrice);
BENCHMARK(BM_WaitMs)->Arg(5000)->Apply(oneWaitThrice);
BENCHMARK(BM_WaitMsWithTimer)->Arg(5000)->Apply(oneWaitThrice);
