// The level-up watch's four-shot series of a 1040x807 window in PNG: how long the UI thread is
// held by each shot (it only copies the pixels; a background thread encodes and writes), the
// encode time of each format, and ImageMagick's `import -window` of the same window beside
// them. Run it with a display (scripts/with-display; MV_DISPLAY_WM=0 for no frame).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "BenchMain.h"
#include "GameLikeScene.h"
#include "run/App.h"
#include "capture/Picture.h"
#include "platform/fake/VirtualClock.h"
#include "platform/x11/X11WindowSystem.h"
#include "image/BmpEncoder.h"
#include "screenshot/ImageWriter.h"
#include "image/JpegEncoder.h"
#include "image/PngEncoder.h"
#include "screenshot/SaveWindowImage.h"

// After the program's headers: Xlib's macros (Status, None) would rename what they declare.
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

extern char** environ;

const char* const kMeasures =
    "Shots of a 1040x807 window: the UI thread held per shot of a four-shot series, each format's "
    "encode, import -window beside them";

namespace {

constexpr int kWidth = 1040;
constexpr int kHeight = 807;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Scene {
    Display* display = nullptr;
    Window window = 0;

    Scene() {
        display = XOpenDisplay(nullptr);
        if (!display) {
            return;
        }
        const int screen = DefaultScreen(display);
        window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, kWidth, kHeight, 0,
                                     0, 0);
        XStoreName(display, window, "screenshot bench");
        XMapRaised(display, window);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        XImage* image =
            XCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                         ZPixmap, 0, nullptr, kWidth, kHeight, 32, 0);
        image->data = static_cast<char*>(std::malloc(image->bytes_per_line * kHeight));
        const mv::PixelBlock pixels = gameLikeScene(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                XPutPixel(image, x, y, pixels.at(x, y));
            }
        }
        XPutImage(display, window, DefaultGC(display, screen), image, 0, 0, 0, 0, kWidth, kHeight);
        XDestroyImage(image);
        activate();
    }
    // In front, for a window manager (its active-window request) and without one (the focus).
    void activate() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

struct Run {
    mv::App app;
    mv::VirtualClock clock;
    std::unique_ptr<mv::X11WindowSystem> windows = mv::X11WindowSystem::open();
    std::string folder = std::filesystem::temp_directory_path() / "mv-shot-bench";
    Run() {
        std::filesystem::create_directories(folder);
        app.programFolder = folder;
        app.ports.clock = &clock;
        app.ports.windows = windows.get();
    }
    ~Run() { std::filesystem::remove_all(folder); }
};

void BM_FourShotSeriesPng(benchmark::State& state) {
    if (!scene().display) {
        state.SkipWithError("no display");
        return;
    }
    Run run;
    if (run.windows->foregroundWindow().id != scene().window) {
        state.SkipWithError("the bench window is not in front");
        return;
    }
    double longest = 0;
    double total = 0;
    int shots = 0;
    for (auto _ : state) {
        for (char c : std::string("abcd")) {
            const auto start = Clock::now();
            mv::SaveWindowImage(run.app, run.folder + "/LvUP_bench_" + c, ".png");
            const double held = msSince(start);
            longest = std::max(longest, held);
            total += held;
            ++shots;
            // The series' WaitMs(300): the UI thread is free, the writer works.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        run.app.imageWriter->waitIdle();
    }
    const mv::WindowRect outer = run.windows->windowRect(run.windows->foregroundWindow());
    state.counters["longest_block_ms"] = longest;
    state.counters["mean_block_ms"] = total / shots;
    state.counters["width"] = outer.width;
    state.counters["height"] = outer.height;
}
BENCHMARK(BM_FourShotSeriesPng)->Iterations(5)->Unit(benchmark::kMillisecond);

template <class Encoder, int Quality = 0>
void BM_Encode(benchmark::State& state) {
    if (!scene().display) {
        state.SkipWithError("no display");
        return;
    }
    Run run;
    const mv::PixelBlock pixels =
        run.windows->copyArea(mv::WindowHandle{scene().window}, false, 0, 0, kWidth, kHeight);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = [&] {
            if constexpr (Quality > 0) {
                return Encoder(Quality).encode(pixels);
            } else {
                return Encoder().encode(pixels);
            }
        }();
        bytes = encoded.ok() ? encoded.value().size() : 0;
    }
    state.counters["file_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_Encode<mv::PngEncoder>)->Name("BM_EncodePng")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<mv::JpegEncoder, 90>)->Name("BM_EncodeJpeg90")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<mv::JpegEncoder, 70>)->Name("BM_EncodeJpeg70")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<mv::BmpEncoder>)->Name("BM_EncodeBmp")->Unit(benchmark::kMillisecond);

// ImageMagick's capture of the same window to a PNG file, a process per shot as a script does.
void BM_ImportWindowPng(benchmark::State& state) {
    if (!scene().display) {
        state.SkipWithError("no display");
        return;
    }
    const std::string id = std::to_string(scene().window);
    const std::string out = std::filesystem::temp_directory_path() / "mv-import-bench.png";
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>("import"), const_cast<char*>("-window"),
                        const_cast<char*>(id.c_str()), const_cast<char*>(out.c_str()), nullptr};
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "import", nullptr, nullptr, argv, environ) != 0 ||
            waitpid(pid, &status, 0) != pid || status != 0) {
            state.SkipWithError("import failed");
            break;
        }
    }
    std::filesystem::remove(out);
}
BENCHMARK(BM_ImportWindowPng)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
