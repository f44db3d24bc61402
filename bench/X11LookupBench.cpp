// The lookup that the level-up watch makes on every tick (down to every 100 ms): the game window
// by its title, and whether it is in front, on a desktop of the game stand-in under 50 other
// top-level windows; and what a whole `mirvalto --read` costs there, and with 200 windows more.
// Run it with a display (scripts/with-display; MV_DISPLAY_WM=0 leaves the window manager out),
// with --benchmark_enable_random_interleaving=true so that the runs with and without the windows
// more take turns and a change of the machine's load meanwhile weighs on both alike.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchMain.h"
#include "config/Settings.h"
#include "platform/x11/X11WindowSystem.h"

extern char** environ;

const char* const kMeasures =
    "X11: per call, the game window found by title (the stand-in under 50 other top-level "
    "windows, and 200 more; and after one of them was renamed) and the foreground window, and a "
    "whole `mirvalto --read` with 0 and 200 windows more; each row's label says whether a "
    "window manager runs";

namespace {

constexpr int kOtherWindows = 50;
constexpr int kMoreWindows = 200;

pid_t spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

// Plain top-level windows with a title, on a connection of their own, gone with it.
class Windows {
  public:
    Windows() : m_display(XOpenDisplay(nullptr)) {}
    ~Windows() {
        if (m_display) {
            XCloseDisplay(m_display);
        }
    }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;
    bool open() const { return m_display != nullptr; }

    void add(int count, const std::string& prefix) {
        for (int i = 0; i < count; ++i) {
            const std::string title = prefix + std::to_string(i);
            Window w = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 20 + i % 50 * 4,
                                           20 + i % 50 * 3, 300, 200, 0, 0, 0x404040);
            XStoreName(m_display, w, title.c_str());
            XChangeProperty(m_display, w, XInternAtom(m_display, "_NET_WM_NAME", False),
                            XInternAtom(m_display, "UTF8_STRING", False), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(title.data()),
                            static_cast<int>(title.size()));
            XMapWindow(m_display, w);
            m_windows.push_back(w);
        }
        XSync(m_display, False);
    }

    // Another title for the first window, told to the server before it returns.
    void retitleFirst(const std::string& title) {
        XStoreName(m_display, m_windows.front(), title.c_str());
        XSync(m_display, False);
    }

    bool windowManager() const {
        const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &items, &after, &data);
        if (data) {
            XFree(data);
        }
        return items == 1;
    }

  private:
    Display* m_display;
    std::vector<Window> m_windows;
};

// The stand-in, then the other windows mapped over it, for the whole run.
struct Desktop {
    pid_t standIn = spawn({MV_SIM});
    Windows others;
    std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("lookup-bench-" + std::to_string(getpid()));
    Desktop() { std::filesystem::create_directories(home); }
    ~Desktop() {
        if (standIn > 0) {
            kill(standIn, SIGTERM);
            waitpid(standIn, nullptr, 0);
        }
        std::filesystem::remove_all(home);
    }
};

Desktop& desktop() {
    static Desktop d;
    return d;
}

// Waits until the lookup finds the stand-in and the last window added (a window manager takes
// a moment to take new windows in).
bool settled(mv::X11WindowSystem& windows, const std::string& lastTitle) {
    for (int i = 0; i < 400; ++i) {
        if (windows.findWindow(lastTitle) && windows.findWindow(mv::kDefaultTargetWindowName)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

// The lookup's own connection, on the desktop with `more` windows added for the benchmark.
struct Run {
    std::unique_ptr<mv::X11WindowSystem> windows;
    std::unique_ptr<Windows> more;
};

Run openWithDesktop(benchmark::State& state, int more) {
    Desktop& d = desktop();
    Run run{mv::X11WindowSystem::open(), std::make_unique<Windows>()};
    if (!d.others.open() || !run.windows || d.standIn <= 0) {
        state.SkipWithError("no display or no stand-in");
        return {};
    }
    static const bool added = [&] {
        // The stand-in first, so that it stays at the bottom.
        settled(*run.windows, mv::kDefaultTargetWindowName);
        d.others.add(kOtherWindows, "window ");
        return true;
    }();
    run.more->add(more, "more ");
    const std::string last = more > 0 ? "more " + std::to_string(more - 1)
                                      : "window " + std::to_string(kOtherWindows - 1);
    if (!added || !settled(*run.windows, last)) {
        state.SkipWithError("the windows did not appear");
        return {};
    }
    // A window manager goes on framing and placing (or forgetting) windows for a while after
    // it lists them.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    state.SetLabel(d.others.windowManager() ? "with a window manager" : "without a window manager");
    return run;
}

void BM_FindGameUnder50Windows(benchmark::State& state) {
    const Run run = openWithDesktop(state, static_cast<int>(state.range(0)));
    if (!run.windows) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.windows->findWindow(mv::kDefaultTargetWindowName));
    }
}

// The same lookup when one of the other windows has been renamed since the last: nothing of
// the last answer can be kept.
void BM_FindGameAfterAChange(benchmark::State& state) {
    const Run run = openWithDesktop(state, static_cast<int>(state.range(0)));
    if (!run.windows) {
        return;
    }
    bool renamed = false;
    for (auto _ : state) {
        state.PauseTiming();
        renamed = !renamed;
        desktop().others.retitleFirst(renamed ? "window 0 renamed" : "window 0");
        state.ResumeTiming();
        benchmark::DoNotOptimize(run.windows->findWindow(mv::kDefaultTargetWindowName));
    }
}

void BM_ForegroundWindow(benchmark::State& state) {
    const Run run = openWithDesktop(state, 0);
    if (!run.windows) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.windows->foregroundWindow());
    }
}

// A whole `mirvalto --read` (start, lookup, the three copies, end).
void BM_Read(benchmark::State& state) {
    const Run run = openWithDesktop(state, static_cast<int>(state.range(0)));
    if (!run.windows) {
        return;
    }
    double childCpuMs = 0;
    for (auto _ : state) {
        const pid_t pid = spawn({MV_PROGRAM, "--read", "--home", desktop().home.string()});
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        childCpuMs += usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 +
                      usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
        // 1: found, but the windows over it hide the areas (under a window manager that
        // places them there); 2: not found.
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            state.SkipWithError("--read did not find the stand-in");
            return;
        }
    }
    state.counters["read_cpu_ms"] =
        benchmark::Counter(childCpuMs, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_FindGameUnder50Windows)
    ->Arg(0)
    ->Arg(kMoreWindows)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(minMedianMax);
BENCHMARK(BM_FindGameAfterAChange)
    ->Arg(0)
    ->Arg(kMoreWindows)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(minMedianMax);
BENCHMARK(BM_ForegroundWindow)->Unit(benchmark::kMicrosecond)->Apply(minMedianMax);
BENCHMARK(BM_Read)
    ->Arg(0)
    ->Arg(kMoreWindows)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(minMedianMax);
