// Shots of a 1040x807 game-like window. The level-up watch's four-shot series in PNG, spaced by
// the program's own wait (WaitMs on its Qt clock): how long the UI thread is held by each shot
// (it only copies the pixels; a background thread encodes and writes), the spacing of the
// shots, and the series until its last file is written. Each format's encode in the process.
// And one PNG shot of the window as a whole process, ours (shot-once) against ImageMagick's
// `import -window`, `xwd | convert`, scrot and maim, start to exit; a program that is not
// installed is skipped with a line saying so. Run it with a display (scripts/with-display;
// MV_DISPLAY_WM=0 for no frame).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "GameLikeScene.h"
#include "Spread.h"
#include "app/Wait.h"
#include "image/BmpEncoder.h"
#include "image/JpegEncoder.h"
#include "image/PngEncoder.h"
#include "platform/x11/X11WindowSystem.h"
#include "run/App.h"
#include "screenshot/ImageWriter.h"
#include "screenshot/SaveWindowImage.h"
#include "ui/QtClock.h"
#include "watch/LevelUpWatch.h"

// Last: Xlib's macros would rename what the headers above declare.
#include "BenchWindow.h"

// Passed to posix_spawnp, so each spawned program gets the bench's own environment, the display's
// address with it.
extern char** environ;

const char* const kMeasures =
    "Shots of a 1040x807 game-like window: the UI thread held per shot of the four-shot series "
    "(the program's WaitMs between), each format's encode, and one PNG shot as a process (ours, "
    "import, xwd | convert, scrot, maim): ms min/median/max";

namespace {

constexpr int kWidth = 1040;
constexpr int kHeight = 807;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The one window that the benchmarks share, built on the first call and kept until the program
// ends. Each benchmark asks open() before it does anything else with the window.
BenchWindow& scene() {
    static BenchWindow window("screenshot bench", gameLikeScene(kWidth, kHeight));
    return window;
}

// What a shot needs to run in this process, wired up afresh for each benchmark run. The app gets
// plain pointers to clock and windows, which this struct owns. The benchmarks use windows without
// a null check, so a Run is made only after scene().open() has succeeded.
struct Run {
    mv::App app;
    mv::QtClock clock;
    std::unique_ptr<mv::X11WindowSystem> windows = mv::X11WindowSystem::open();
    std::string folder = fs::temp_directory_path() / "mv-shot-bench";
    Run() {
        benchApplication();
        fs::create_directories(folder);
        app.programFolder = folder;
        app.ports.clock = &clock;
        app.ports.windows = windows.get();
    }
    ~Run() { fs::remove_all(folder); }
};

void BM_FourShotSeriesPng(benchmark::State& state) {
    if (!scene().open()) {
        state.SkipWithError("no display");
        return;
    }
    Run run;
    // SaveWindowImage is not told which window to take: it shoots the one in front. With another
    // window there, the figures would be for a picture of some other size and content.
    if (run.windows->foregroundWindow().id != scene().id()) {
        state.SkipWithError("the bench window is not in front");
        return;
    }
    // One entry per shot, per gap and per series: with four shots, 5 iterations give 20 holds, 15
    // gaps and 5 series.
    std::vector<double> held;
    std::vector<double> spacing;
    std::vector<double> series;
    for (auto _ : state) {
        const auto first = Clock::now();
        auto previous = first;
        for (int shot = 0; shot < mv::LevelUpWatch::kShotCount; ++shot) {
            if (shot > 0) {
                mv::WaitMs(run.clock, mv::LevelUpWatch::kShotSpacingMs);
                // Taken before previous is set anew, so a gap runs from the start of one shot to
                // the start of the next: a hold of 8 ms and a wait of 100 ms count as about 108
                // ms.
                spacing.push_back(msSince(previous));
            }
            previous = Clock::now();
            // The shots end in a, b, c and so on. 'a' + shot is an int, hence the cast back to a
            // character before it is appended.
            mv::SaveWindowImage(
                run.app, run.folder + "/LvUP_bench_" + static_cast<char>('a' + shot), ".png");
            held.push_back(msSince(previous));
        }
        // The shots are still being encoded and written in the background here. The wait makes the
        // series time include the last file, and lets the loop below delete files that are
        // finished.
        run.app.imageWriter->waitIdle();
        series.push_back(msSince(first));
        for (const auto& entry : fs::directory_iterator(run.folder)) {
            fs::remove(entry.path());
        }
    }
    const mv::WindowRect outer = run.windows->windowRect(run.windows->foregroundWindow());
    setSpreadCounters(state, "held_ms", held);
    setSpreadCounters(state, "apart_ms", spacing);
    setSpreadCounters(state, "series_ms", series);
    state.counters["width"] = outer.width;
    state.counters["height"] = outer.height;
}
// The spread comes from the counters, over single shots and gaps, so no minMedianMax here. The
// benchmark's own time also holds the waits and the deleting of the files.
BENCHMARK(BM_FourShotSeriesPng)->Iterations(5)->Unit(benchmark::kMillisecond);

// Quality 0 stands for an encoder built without arguments. The branch not chosen is never
// instantiated, so an encoder needs only the constructor that its branch uses.
template <class Encoder, int Quality = 0>
void BM_Encode(benchmark::State& state) {
    if (!scene().open()) {
        state.SkipWithError("no display");
        return;
    }
    Run run;
    // Copied once, ahead of the loop: the timing covers the encoding alone.
    const mv::PixelBlock pixels =
        run.windows->copyArea(mv::WindowHandle{scene().id()}, false, 0, 0, kWidth, kHeight);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = [&] {
            if constexpr (Quality > 0) {
                return Encoder(Quality).encode(pixels);
            } else {
                return Encoder().encode(pixels);
            }
        }();
        // A failed encode counts as 0 bytes, so it shows as a file_kB of 0. The counter tells the
        // size from the last iteration.
        bytes = encoded.ok() ? encoded.value().size() : 0;
    }
    state.counters["file_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_Encode<mv::PngEncoder>)
    ->Name("BM_EncodePng")
    ->Unit(benchmark::kMillisecond)
    ->Apply(minMedianMax);
BENCHMARK(BM_Encode<mv::JpegEncoder, 90>)
    ->Name("BM_EncodeJpeg90")
    ->Unit(benchmark::kMillisecond)
    ->Apply(minMedianMax);
BENCHMARK(BM_Encode<mv::JpegEncoder, 70>)
    ->Name("BM_EncodeJpeg70")
    ->Unit(benchmark::kMillisecond)
    ->Apply(minMedianMax);
BENCHMARK(BM_Encode<mv::BmpEncoder>)
    ->Name("BM_EncodeBmp")
    ->Unit(benchmark::kMillisecond)
    ->Apply(minMedianMax);

// One shot of the window to FILE.png as a process: the programs it needs, and its command line
// for the window's id.
struct ShotProcess {
    const char* name;
    std::vector<std::string> needs;
    // A plain function pointer, so the lambdas in the table can't capture anything. The file comes
    // without its extension.
    std::vector<std::string> (*command)(const std::string& id, const std::string& file);
};

const ShotProcess kShotProcesses[] = {
    {"ours",
     {MV_SHOT_ONCE},
     [](const std::string&, const std::string& file) {
         // No ".png" here, unlike the other commands: shot-once appends it itself.
         return std::vector<std::string>{MV_SHOT_ONCE, file};
     }},
    {"import",
     {"import"},
     [](const std::string& id, const std::string& file) {
         return std::vector<std::string>{"import", "-window", id, file + ".png"};
     }},
    {"xwd_convert",
     {"xwd", "convert"},
     [](const std::string& id, const std::string& file) {
         // The pipe needs a shell, whose exit status is that of convert, the last program in it.
         return std::vector<std::string>{
             "sh", "-c", "xwd -silent -id " + id + " | convert xwd:- '" + file + ".png'"};
     }},
    // scrot takes the window with the focus: the bench's.
    {"scrot",
     {"scrot"},
     [](const std::string&, const std::string& file) {
         return std::vector<std::string>{"scrot", "--focused", "--overwrite", file + ".png"};
     }},
    {"maim",
     {"maim"},
     [](const std::string& id, const std::string& file) {
         return std::vector<std::string>{"maim", "--window", id, file + ".png"};
     }},
};

// A name with a slash is checked as a path, as posix_spawnp would take it; any other is looked for
// along PATH.
bool installed(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return access(program.c_str(), X_OK) == 0;
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        // min turns "no further colon" into the end of the text. For "/bin:/usr/bin" the entries
        // are 0 to 4 and 5 to 13; start then becomes 14, past the size of 13, and the loop ends.
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// True only for a program that started, ended by itself and returned 0; one killed by a signal
// counts as failed. The argv pointers lead into command's strings, which must stay unchanged until
// the spawn.
bool runToExit(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
           waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ShotProcess(benchmark::State& state, const ShotProcess& process) {
    if (!scene().open()) {
        state.SkipWithError("no display");
        return;
    }
    for (const std::string& program : process.needs) {
        if (!installed(program)) {
            state.SkipWithError((program + " is not installed: skipped").c_str());
            return;
        }
    }
    const std::string file = fs::temp_directory_path() / ("mv-shot-" + std::string(process.name));
    const std::vector<std::string> command = process.command(std::to_string(scene().id()), file);
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        // Without this, the file of an earlier iteration would pass the check below even if this
        // run wrote nothing.
        fs::remove(file + ".png");
        if (!runToExit(command) || !fs::exists(file + ".png")) {
            state.SkipWithError("the shot failed");
            // Leaves the loop rather than the function, so that a partly written file is still
            // removed below.
            break;
        }
        bytes = fs::file_size(file + ".png");
    }
    fs::remove(file + ".png");
    state.counters["file_kB"] = static_cast<double>(bytes) / 1024;
}

// Runs during static initialization, before main, and reads kShotProcesses, which must therefore
// stay above it in this file.
const bool kRegistered = [] {
    for (const ShotProcess& process : kShotProcesses) {
        benchmark::RegisterBenchmark((std::string("BM_ShotProcess/") + process.name).c_str(),
                                     BM_ShotProcess, process)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Apply(minMedianMax);
    }
    return true;
}();

}  // namespace
