// The lookup that the level-up watch makes on every tick (down to every 100 ms): the game window
// by its title, and whether it is in front, on a desktop of 50 other top-level windows above
// it. Run it with a display (scripts/with-display; MV_DISPLAY_WM=0 shows the tree walk that
// serves without a window manager).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "BenchMain.h"
#include "platform/x11/X11WindowSystem.h"

const char* const kMeasures =
    "X11: the game window found by title and the foreground window, with 50 other top-level "
    "windows";

namespace {

constexpr int kOtherWindows = 50;
constexpr const char* kGameTitle = "KARVU Client 2.0";

// The desktop: the game first (so at the bottom), then the others mapped over it. Lives for the
// whole run on a connection of its own.
class Desktop {
  public:
    Desktop() : m_display(XOpenDisplay(nullptr)) {
        if (!m_display) {
            return;
        }
        m_game = make(kGameTitle, 10, 10);
        for (int i = 0; i < kOtherWindows; ++i) {
            make("window " + std::to_string(i), 20 + i * 4, 20 + i * 3);
        }
        XSync(m_display, False);
    }
    ~Desktop() {
        if (m_display) {
            XCloseDisplay(m_display);
        }
    }
    bool open() const { return m_display != nullptr; }
    unsigned long game() const { return m_game; }

  private:
    Window make(const std::string& title, int x, int y) {
        Window w = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), x, y, 300, 200, 0,
                                       0, 0x404040);
        XStoreName(m_display, w, title.c_str());
        XChangeProperty(m_display, w, XInternAtom(m_display, "_NET_WM_NAME", False),
                        XInternAtom(m_display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.data()),
                        static_cast<int>(title.size()));
        XMapWindow(m_display, w);
        return w;
    }

    Display* m_display;
    Window m_game = 0;
};

std::unique_ptr<mv::X11WindowSystem> openWithDesktop(benchmark::State& state) {
    static Desktop desktop;
    auto windows = mv::X11WindowSystem::open();
    if (!desktop.open() || !windows) {
        state.SkipWithError("no display");
        return nullptr;
    }
    // The window manager needs a moment to take the new windows in.
    for (int i = 0; i < 200; ++i) {
        if (windows->findWindow("window " + std::to_string(kOtherWindows - 1)) &&
            windows->findWindow(kGameTitle).id == desktop.game()) {
            return windows;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    state.SkipWithError("the windows did not appear, or the wrong one was found");
    return nullptr;
}

void BM_FindGameUnder50Windows(benchmark::State& state) {
    auto windows = openWithDesktop(state);
    if (!windows) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(windows->findWindow(kGameTitle));
    }
}
BENCHMARK(BM_FindGameUnder50Windows)->Unit(benchmark::kMicrosecond);

void BM_ForegroundWindow(benchmark::State& state) {
    auto windows = openWithDesktop(state);
    if (!windows) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(windows->foregroundWindow());
    }
}
BENCHMARK(BM_ForegroundWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
