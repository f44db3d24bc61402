// The real program and the X11 backend against the game stand-in on a live display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include "run/App.h"
#include "capture/ConvertArea.h"
#include "config/ConfigReader.h"
#include "platform/fake/GameScreen.h"
#include "platform/x11/X11WindowSystem.h"
#include "support/ProgramConfig.h"
#include "capture/RecognizeArea.h"

// Runs the reader program as a child process against a simulated game window on a live X display,
// and checks its exit code, output, run time and memory. The fixture starts the simulator with a
// control path and opens the test's own X11 connection, then waits until the start values are
// painted. Tests change the window through control commands, which take effect some time after
// they are sent, so they poll until the screen or a reading shows the change. Readings and lessons
// share one home folder, so what a test writes or teaches there shapes its later runs.
extern char** environ;

namespace mv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kAllThree = "level: 125\nexp: 5678\nmoney: 1234567\n";

// What one run of the program left behind. The code stays -1 if the process could not be started,
// and is 128 plus the signal number if a signal ended it.
struct Outcome {
    int code = -1;  // -2: still running after ten seconds, then killed
    std::string out;
    std::string err;
    double seconds = 0;
    long peakKb = 0;  // the child's peak resident memory
};

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string slurp(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// In a CaptureRect, ex and ey are the width and height, not the far corner: {780, 379, 74, 11}
// covers columns 780 to 853. The rectangle must lie inside the source block, as nothing is clipped
// here.
PixelBlock cut(const PixelBlock& from, const CaptureRect& r) {
    PixelBlock part(r.ex, r.ey);
    for (int y = 0; y < r.ey; ++y) {
        for (int x = 0; x < r.ex; ++x) {
            part.at(x, y) = from.at(r.sx + x, r.sy + y);
        }
    }
    return part;
}

// The condition is tested before the clock, so it runs at least once, and a slow condition can
// overrun the limit. It runs on the calling thread, which lets callers store the last result from
// inside it.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Each test gets a fresh simulator, home and scratch folder. A test that ends or replaces the
// simulator itself must keep sim and simWindow up to date, because TearDown acts on both.
class ReadE2ETest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // reuse the same paths, which is why both folders are emptied first.
        const std::string base = ::testing::TempDir() + "e2e-read-" + std::to_string(getpid());
        home = base + "-home";
        scratch = base + "-scratch";
        fs::remove_all(home);
        fs::remove_all(scratch);
        fs::create_directories(home);
        fs::create_directories(scratch);
        control = scratch / "control";
        sim = spawn({MV_SIM, "--control", control.string()}, scratch / "sim.out");
        ASSERT_GT(sim, 0);
        ASSERT_TRUE(eventually([&] { return fs::exists(control); }));
        windows = X11WindowSystem::open();
        ASSERT_TRUE(windows) << "no display";
        ASSERT_TRUE(eventually([&] { return showsTheStartValues(); }))
            << slurp(scratch / "sim.out");
        simWindow = game();
    }

    // The stand-in's window is there and painted.
    bool showsTheStartValues() {
        // Comparing the level area alone is enough to tell a painted window from one that is only
        // mapped. An empty handle ends the test below before any copy is made.
        const CaptureRect level = Settings{}.CaptureArea[0];
        WindowHandle window = game();
        return window &&
               windows->copyArea(window, true, level.sx, level.sy, level.ex, level.ey).pixels ==
                   cut(GameScreen::render(Settings{}, {125, 5678, 1234567}), level).pixels;
    }

    void TearDown() override {
        if (sim > 0) {
            stop(sim, simWindow);
        }
        fs::remove_all(home);
        fs::remove_all(scratch);
    }

    // The X server gives a finished client's resource ids to the next one to connect, and a
    // window manager still busy forgetting the old window then never manages the new one.
    // Taking the freed place with a connection of our own keeps the next stand-in's ids fresh.
    void stop(pid_t& pid, WindowHandle window) {
        // The pid is taken by reference and set to -1 only after the wait has reaped the child.
        // Passing sim therefore also tells TearDown that nothing is left to stop.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
        afterExit(window);
    }
    // The window's width becomes 0 once the server has dropped it. Only then are its ids free for
    // the new connection to take, so the wait must come first. After five seconds it goes on
    // regardless.
    void afterExit(WindowHandle window) {
        eventually([&] { return windows->windowRect(window).width == 0; }, 5s);
        placeholders().push_back(X11WindowSystem::open());
    }
    static std::vector<std::unique_ptr<X11WindowSystem>>& placeholders() {
        static std::vector<std::unique_ptr<X11WindowSystem>> held;
        return held;
    }

    // Starts a process and returns at once with its pid, or -1 on failure. The caller has to reap
    // it, usually through stop. There is no PATH search, so the first argument must be a usable
    // path.
    static pid_t spawn(const std::vector<std::string>& args, const fs::path& output) {
        std::vector<char*> argv;
        for (const std::string& a : args) {
            // The pointers borrow from args, which outlives the call. The cast only satisfies the
            // C signature.
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        // Must follow the redirection of descriptor 1: stderr then shares the same file and
        // offset. The other way round it would still point at the test's own stdout.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // Exit codes the tests rely on: 0 when all three areas were read, 1 when at least one failed,
    // 2 when the window was not found.
    Outcome read(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{"--read", "--home", home.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return program(args);
    }
    // The values are passed as typed text, so "56.78%" or "1,234,567" reach the program unchanged.
    // What is learned is stored under home and affects later runs.
    Outcome learn(const std::string& level, const std::string& exp, const std::string& money) {
        return program({"--learn", level, exp, money, "--home", home.string()});
    }
    // Runs the program to its end and collects everything about the run. The output files have
    // fixed names and are truncated on each start, so runs within one test must follow one
    // another.
    Outcome program(std::vector<std::string> args) {
        args.insert(args.begin(), MV_PROGRAM);
        std::vector<char*> argv;
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        const fs::path out = scratch / "read.out";
        const fs::path err = scratch / "read.err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t pid = 0;
        Outcome outcome;
        const auto started = std::chrono::steady_clock::now();
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            rusage usage{};
            bool hung = false;
            // wait4 returns 0 while the child is still running, so this polls every 2 ms instead
            // of blocking, which is what allows the ten-second limit. It also reports the resource
            // usage of this one child, unlike a total over all children.
            while (wait4(pid, &status, WNOHANG, &usage) == 0) {
                if (std::chrono::steady_clock::now() - started > 10s) {
                    kill(pid, SIGKILL);
                    // After SIGKILL a blocking wait is enough. It reaps the child and still fills
                    // in its peak memory.
                    wait4(pid, &status, 0, &usage);
                    hung = true;
                    break;
                }
                std::this_thread::sleep_for(2ms);
            }
            outcome.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            outcome.peakKb = usage.ru_maxrss;
            // The hung case is tested first because the killed child would otherwise be reported
            // as 128 + 9 = 137.
            outcome.code = hung                ? -2
                           : WIFEXITED(status) ? WEXITSTATUS(status)
                                               : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        outcome.out = slurp(out);
        outcome.err = slurp(err);
        return outcome;
    }

    void send(const std::string& command) { std::ofstream(control) << command << "\n"; }

    // Shows readings in font and waits until the window has them.
    bool show(const GameReadings& r, GameScreen::Font font) {
        // The last character of the experience text is its percent sign, which the command does
        // not take: "56.78%" is sent as "set level 125 exp 56.78 money 1234567".
        send("set level " + GameScreen::levelText(r) + " exp " +
             GameScreen::expText(r).substr(0, GameScreen::expText(r).size() - 1) + " money " +
             GameScreen::moneyText(r));
        const PixelBlock expected = GameScreen::render(Settings{}, r, 800, 600, font);
        return eventually([&] {
            return windows->copyArea(game(), true, 0, 0, 800, 600).pixels == expected.pixels;
        });
    }

    WindowHandle game() { return windows->findWindow(kDefaultTargetWindowName); }

    fs::path home;
    fs::path scratch;
    fs::path control;
    pid_t sim = -1;
    WindowHandle simWindow;
    std::unique_ptr<X11WindowSystem> windows;
};

TEST_F(ReadE2ETest, ReadsWhatTheStandInShowsAndWritesNothing) {
    Outcome outcome = read();
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out, kAllThree);
    EXPECT_TRUE(fs::is_empty(home));

    send("set level 7 exp 0.05 money 0");
    // 0.05 percent is 5 hundredths, printed without leading zeros.
    ASSERT_TRUE(eventually([&] { return read().out == "level: 7\nexp: 5\nmoney: 0\n"; }));
}

TEST_F(ReadE2ETest, RenamedByOneCharacterIsNotFound) {
    send("rename KARVU Client 2.1");
    Outcome outcome;
    // The assignment inside the condition keeps the run that finally gave code 2, so the checks
    // below examine that same run.
    ASSERT_TRUE(eventually([&] { return (outcome = read()).code == 2; }));
    EXPECT_EQ(outcome.out, "");
    EXPECT_FALSE(game());
    EXPECT_TRUE(windows->findWindow("KARVU Client 2.1"));

    send("rename KARVU Client 2.0");
    EXPECT_TRUE(eventually([&] { return read().code == 0; }));
}

TEST_F(ReadE2ETest, AreaPartlyOutsideTheWindowFailsThatReadingOnly) {
    struct Case {
        int area;
        CaptureRect rect;
        const char* expected;
    };
    // Against the 800 x 600 client: 780 + 74 = 854 passes the right edge, -20 lies left of it, and
    // 595 + 11 = 606 passes the bottom.
    const Case cases[] = {
        {2, {780, 379, 74, 11}, "level: 125\nexp: 5678\nmoney: -\n"},     // past the right edge
        {0, {-20, 4, 30, 9}, "level: -\nexp: 5678\nmoney: 1234567\n"},    // left of the client
        {1, {293, 595, 38, 11}, "level: 125\nexp: -\nmoney: 1234567\n"},  // below the bottom
    };
    for (const Case& c : cases) {
        // Starting from the defaults each time leaves exactly one bad area per case, which shows
        // that the other two are still read and printed.
        Settings s;
        s.CaptureArea[c.area] = c.rect;
        test::writeConfig(home.string(), s);
        Outcome outcome = read();
        EXPECT_EQ(outcome.code, 1) << c.area;
        EXPECT_EQ(outcome.out, c.expected);
    }
}

// Hand-edited configurations that once ended the reading by an exception or took gigabytes:
// each answers within a second in bounded memory, with its readings and its reason. An area
// wider than the screen fails as any area that the screen cuts off.
TEST_F(ReadE2ETest, HostileConfigurationsAnswerPromptlyInBoundedMemory) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const std::string levelFailed = "level: -\nexp: 5678\nmoney: 1234567\n";
    struct Case {
        const char* name;
        std::function<void(Settings&)> edit;
        int code;
        std::string out;
        std::string err;  // a part of what it says on stderr
    };
    // Two different failures are told apart here. A width of 100000 is below the limit of 1048576,
    // so that area merely fails as one cut off by the screen; a width of 2147483647 exceeds the
    // limit and is reported by name. Excess height alone, with a width of 30, still reads.
    const Case cases[] = {
        {"an oversized level area",
         [](Settings& s) {
             s.CaptureArea[0] = {53, 4, 100000, 100000};
         },
         1, levelFailed, ""},
        {"30000 x 30000",
         [](Settings& s) {
             s.CaptureArea[0] = {53, 4, 30000, 30000};
         },
         1, levelFailed, ""},
        {"the greatest height",
         [](Settings& s) {
             s.CaptureArea[0] = {53, 4, 30, kMax};
         },
         0, kAllThree, ""},
        {"the greatest width",
         [](Settings& s) {
             s.CaptureArea[0] = {53, 4, kMax, 9};
         },
         1, levelFailed, "the level area is 2147483647 pixels wide; at most 1048576 can be read"},
        {"the greatest values everywhere",
         [](Settings& s) {
             s.CaptureArea[0] = {kMax, kMax, kMax, kMax};
         },
         1, levelFailed, "the level area is 2147483647 pixels wide"},
        {"the least corner, the greatest size",
         [](Settings& s) {
             s.CaptureArea[0] = {kMin, kMin, kMax, kMax};
         },
         1, levelFailed, "the level area is 2147483647 pixels wide"},
        {"negative values",
         [](Settings& s) {
             s.CaptureArea[0] = {-100000, -100000, -30, -9};
         },
         1, levelFailed, ""},
        {"a huge GraphAveNum", [](Settings& s) { s.GraphAveNum = kMax; }, 0, kAllThree, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        c.edit(s);
        test::writeConfig(home.string(), s);
        const Outcome outcome = read();
        EXPECT_EQ(outcome.code, c.code) << outcome.err;
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
        EXPECT_LT(outcome.seconds, 1.0);
        // 100 MiB. Copying 30000 x 30000 pixels at four bytes each would take 3.6 GB, so this
        // catches an area allocated at its configured size.
        EXPECT_LT(outcome.peakKb, 100 * 1024);
    }
    // Not a file at all: the defaults read the window, and the path stays as it was.
    const fs::path config = home / kConfigFileName;
    for (const char* what : {"a FIFO", "a folder"}) {
        SCOPED_TRACE(what);
        // Clears the file or FIFO left by the step before, since mkfifo fails on a path that
        // exists.
        fs::remove_all(config);
        // The third character tells the cases apart: 'F' in "a FIFO", lower-case 'f' in "a
        // folder".
        if (what[2] == 'F') {
            ASSERT_EQ(::mkfifo(config.c_str(), 0600), 0);
        } else {
            fs::create_directory(config);
        }
        // Nothing ever writes to the FIFO, so a program that blocked on it would be killed after
        // ten seconds and give code -2.
        const Outcome outcome = read();
        EXPECT_EQ(outcome.code, 0) << outcome.err;
        EXPECT_EQ(outcome.out, kAllThree);
        EXPECT_LT(outcome.seconds, 1.0);
        EXPECT_LT(outcome.peakKb, 100 * 1024);
        EXPECT_TRUE(fs::is_fifo(config) || fs::is_directory(config));
    }
    // A file of 100 MB (a valid configuration, then zeros): more than a configuration can
    // hold, so it is unreadable after its first mebibyte and the defaults read the window.
    fs::remove_all(config);
    test::writeConfig(home.string(), Settings{});
    // Growing the file fills the added part with zeros: 100 << 20 is 104857600 bytes.
    fs::resize_file(config, 100 << 20);
    const Outcome huge = read();
    EXPECT_EQ(huge.code, 0) << huge.err;
    EXPECT_EQ(huge.out, kAllThree);
    EXPECT_LT(huge.seconds, 0.2);
    // Set below the size of the file, so a run that loaded all of it into memory would fail here.
    EXPECT_LT(huge.peakKb, 60 * 1024);
}

TEST_F(ReadE2ETest, CopiesArePixelExactAndZeroOutsideTheWindow) {
    const Settings defaults;
    const PixelBlock screen = GameScreen::render(defaults, {125, 5678, 1234567});
    WindowHandle window = game();
    ASSERT_TRUE(window);
    for (const CaptureRect& r : defaults.CaptureArea) {
        PixelBlock copy = windows->copyArea(window, true, r.sx, r.sy, r.ex, r.ey);
        ASSERT_EQ(copy.width, r.ex);
        ASSERT_EQ(copy.height, r.ey);
        EXPECT_EQ(copy.pixels, cut(screen, r).pixels);
    }
    // Straddling the bottom-right corner: what lies outside is zero, the fourth byte too.
    PixelBlock corner = windows->copyArea(window, true, 790, 590, 20, 20);
    ASSERT_EQ(corner.width, 20);
    ASSERT_EQ(corner.height, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // 790 + 10 = 800 and 590 + 10 = 600, so only the first ten columns and rows of the
            // copy lie inside the window.
            ASSERT_EQ(corner.at(x, y), x < 10 && y < 10 ? GameScreen::kBackground : 0u);
        }
    }
    // An area wholly outside still gives a block of the requested size, 5 x 5 = 25 zero pixels,
    // not an empty one.
    EXPECT_TRUE(windows->copyArea(window, true, 900, 0, 5, 5).pixels ==
                std::vector<std::uint32_t>(25, 0));
}

TEST_F(ReadE2ETest, HiddenHelperWithTheSameTitleIsNotTheGame) {
    stop(sim, simWindow);
    sim = spawn({MV_SIM, "--helper-window", "yes"}, scratch / "sim.out");
    ASSERT_GT(sim, 0);
    ASSERT_TRUE(eventually([&] { return showsTheStartValues(); }));
    // TearDown waits for this window to vanish, so the handle must be that of the new process.
    simWindow = game();
    Outcome outcome = read();
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, kAllThree);
}

TEST_F(ReadE2ETest, WholeWindowCopyHoldsTheClientInsideItsFrame) {
    WindowHandle window = game();
    ASSERT_TRUE(window);
    WindowRect rect = windows->windowRect(window);
    ASSERT_GE(rect.width, 800);
    ASSERT_GE(rect.height, 600);
    PixelBlock whole = windows->copyArea(window, false, 0, 0, rect.width, rect.height);
    // The level area's pixels appear at the client's offset within the frame.
    const CaptureRect level = Settings{}.CaptureArea[0];
    const PixelBlock expected =
        windows->copyArea(window, true, level.sx, level.sy, level.ex, level.ey);
    bool found = false;
    // The frame's thickness depends on the window manager, so every possible offset is tried. A
    // frame of 810 x 630 gives dx 0 to 10 and dy 0 to 30; without a frame only 0, 0 remains. These
    // bounds also keep the client-sized region inside the copy.
    for (int dy = 0; dy <= rect.height - 600 && !found; ++dy) {
        for (int dx = 0; dx <= rect.width - 800 && !found; ++dx) {
            bool same = true;
            for (int y = 0; y < level.ey && same; ++y) {
                for (int x = 0; x < level.ex && same; ++x) {
                    same = whole.at(dx + level.sx + x, dy + level.sy + y) == expected.at(x, y);
                }
            }
            found = same;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ReadE2ETest, ForegroundFollowsTheRaisedWindow) {
    const fs::path otherControl = scratch / "other";
    pid_t other = spawn({MV_SIM, "--title", "other game", "--control", otherControl.string()},
                        scratch / "other.out");
    ASSERT_GT(other, 0);
    ASSERT_TRUE(eventually([&] { return bool(windows->findWindow("other game")); }));
    WindowHandle second = windows->findWindow("other game");

    send("raise");
    EXPECT_TRUE(eventually([&] { return windows->foregroundWindow() == game(); }, 5s));
    std::ofstream(otherControl) << "raise\n";
    EXPECT_TRUE(eventually([&] { return windows->foregroundWindow() == second; }, 5s));
    EXPECT_NE(windows->foregroundWindow(), game());
    // The fixture only looks after sim, so the test has to end and reap its second process itself.
    stop(other, second);
}

TEST_F(ReadE2ETest, TimelinePlaysItsCommandsInTurn) {
    const fs::path timeline = scratch / "timeline.txt";
    std::ofstream(timeline) << "# two steps\n0.3 set level 200 exp 1.00 money 5\n"
                               "0.6 rename KARVU timeline done\n";
    pid_t other = spawn({MV_SIM, "--title", "KARVU timeline", "--timeline", timeline.string()},
                        scratch / "timeline.out");
    ASSERT_GT(other, 0);
    App app;
    app.ports.windows = windows.get();
    // Reads in this process rather than starting the program, which keeps each poll short enough
    // to catch steps 0.3 seconds apart. ConvertArea must run first, as RecognizeArea takes only
    // the app and the area number and works on what it left there.
    auto readLevel = [&](const std::string& title) {
        WindowHandle window = windows->findWindow(title);
        ConvertArea(app, window, app.settings.CaptureArea[0], 0, app.settings.BinarizeThreshold[0],
                    app.settings.BinarizeMask[0]);
        return window ? RecognizeArea(app, 0) : std::string("no window");
    };
    EXPECT_TRUE(eventually([&] { return readLevel("KARVU timeline") == "125"; }, 3s));
    EXPECT_TRUE(eventually([&] { return readLevel("KARVU timeline") == "200"; }, 3s));
    // Renaming leaves the readings alone, so the level from the step before is still expected.
    EXPECT_TRUE(eventually([&] { return readLevel("KARVU timeline done") == "200"; }, 3s));
    stop(other, windows->findWindow("KARVU timeline done"));
}

TEST_F(ReadE2ETest, HiddenOrClosedWindowNeverEndsTheProgram) {
    send("hide");
    Outcome outcome;
    // Minimised under a window manager: found, but nothing to read. Unmapped without one: gone.
    ASSERT_TRUE(eventually([&] { return (outcome = read()).code != 0; }));
    // Either outcome is right, depending on whether a window manager is running, so the exit code
    // selects what is checked.
    if (outcome.code == 1) {
        EXPECT_EQ(outcome.out, "level: -\nexp: -\nmoney: -\n");
    } else {
        EXPECT_EQ(outcome.code, 2);
        EXPECT_NE(outcome.err.find("no window"), std::string::npos);
    }
    EXPECT_FALSE(windows->onScreen(windows->findWindow(kDefaultTargetWindowName)));
    send("raise");
    EXPECT_TRUE(eventually([&] { return read().out == kAllThree; }));
    EXPECT_TRUE(windows->onScreen(game()));

    WindowHandle window = game();
    send("close");
    int status = 0;
    ASSERT_EQ(waitpid(sim, &status, 0), sim);
    sim = -1;
    afterExit(window);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The handle of a destroyed window: copies are zero, lookups empty, the process lives on.
    EXPECT_EQ(windows->copyArea(window, true, 0, 0, 4, 4).pixels,
              std::vector<std::uint32_t>(16, 0));
    EXPECT_EQ(windows->windowRect(window).width, 0);
    EXPECT_FALSE(windows->onScreen(window));
    EXPECT_EQ(read().code, 2);
}

TEST_F(ReadE2ETest, LearnsASecondFontInFourRunsAndTheStandardOneBack) {
    using GameScreen::Font;
    Settings wider;
    wider.CaptureArea[1].ex = 50;  // the second font's "99.99%" is 40 columns wide
    test::writeConfig(home.string(), wider);
    const fs::path config = home / kConfigFileName;

    send("font second");
    ASSERT_TRUE(show({125, 5678, 1234567}, Font::Second));
    Outcome outcome = read();
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.out, "level: -\nexp: -\nmoney: -\n");

    // Four captures hold every digit in every area; a level shows three at most.
    const GameReadings lessons[] = {
        {125, 5678, 1234567}, {349, 9012, 890}, {806, 3456, 1234567}, {71, 7890, 1234567}};
    // The levels 125, 349 and 806 hold every digit but 7, which only 71 brings; hence the fourth
    // run is the one that must report a complete set. The lessons build on each other through the
    // configuration in home.
    auto learnAll = [&](Font font) {
        for (const GameReadings& r : lessons) {
            ASSERT_TRUE(show(r, font));
            outcome =
                learn(GameScreen::levelText(r), GameScreen::expText(r), GameScreen::moneyText(r));
            ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
        }
        EXPECT_NE(outcome.out.find("level: learned 1 7; every digit known"), std::string::npos)
            << outcome.out;
    };
    learnAll(Font::Second);

    // A fixed seed makes each run show the same values, since the standard defines this
    // generator's output.
    std::mt19937 random(20261224);
    for (int i = 0; i < 10; ++i) {
        // Levels run from 1 to 999, experience from 0.00 to 99.99 percent and money up to nine
        // digits. Braces evaluate their items from left to right, so the draws always go to the
        // same fields.
        const GameReadings r{static_cast<int>(random() % 999 + 1),
                             static_cast<long long>(random() % 10000),
                             static_cast<long long>(random() % 1000000000)};
        ASSERT_TRUE(show(r, Font::Second));
        outcome = read();
        EXPECT_EQ(outcome.code, 0);
        EXPECT_EQ(outcome.out, "level: " + std::to_string(r.level) +
                                   "\nexp: " + std::to_string(r.expHundredths) +
                                   "\nmoney: " + std::to_string(r.money) + "\n");
    }

    // A value that is not what the game shows changes nothing and says why.
    ASSERT_TRUE(show({125, 5678, 1234567}, Font::Second));
    // Experience and money are typed correctly below, so comparing the whole file shows that one
    // wrong value keeps the lesson from changing anything.
    const std::string before = slurp(config);
    outcome = learn("126", "56.78", "1234567");
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.out.substr(0, outcome.out.find('\n')),
              "level: unchanged: the glyph typed as 6 is the known pattern of 5: "
              "0000004E008A008A008A00720000");
    EXPECT_EQ(slurp(config), before);

    send("font standard");
    ASSERT_TRUE(show({125, 5678, 1234567}, Font::Standard));
    // Having learned the second font, the program no longer reads all of the standard one, so that
    // has to be taught again.
    EXPECT_EQ(read().code, 1);
    learnAll(Font::Standard);
    ASSERT_TRUE(show({42, 1, 7}, Font::Standard));
    EXPECT_EQ(read().out, "level: 42\nexp: 1\nmoney: 7\n");
}

// The help's own example, grouping commas and all, though the stand-in draws money without
// them; then a level of one digit in a font the areas were taught, as a new character shows.
TEST_F(ReadE2ETest, LearnsMoneyTypedWithCommasAndALevelOfOneDigit) {
    using GameScreen::Font;
    Outcome outcome = learn("125", "56.78%", "1,234,567");
    EXPECT_EQ(outcome.code, 0) << outcome.out << outcome.err;

    Settings wider;
    wider.CaptureArea[1].ex = 50;  // room for the second font's experience
    test::writeConfig(home.string(), wider);
    send("font second");
    ASSERT_TRUE(show({125, 5678, 1234567}, Font::Second));
    outcome = learn("125", "56.78%", "1,234,567");
    ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    ASSERT_TRUE(show({8, 5678, 1234567}, Font::Second));
    // The second font's level area has been taught only 1, 2 and 5 so far. Adding 8 leaves digits
    // unknown, yet the lesson succeeds and the reading below works, because every digit it needs
    // has been learned.
    outcome = learn("8", "56.78%", "1,234,567");
    EXPECT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    EXPECT_NE(outcome.out.find("level: learned 8; still unknown"), std::string::npos)
        << outcome.out;
    EXPECT_EQ(read().out, "level: 8\nexp: 5678\nmoney: 1234567\n");
}

}  // namespace
}  // namespace mv
