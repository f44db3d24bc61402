#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>

#include "app/DebugLog.h"
#include "platform/linux/LinuxLibraryLoader.h"
#include "platform/linux/LinuxTempFolder.h"
#include "config/ConfigReader.h"
#include "startup/Startup.h"
#include "support/ProgramConfig.h"
#include "support/TestFolder.h"
#include "unit/startup/StartupFakes.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

class TmpdirScope {
  public:
    explicit TmpdirScope(const char* value) {
        if (const char* old = getenv("TMPDIR")) {
            m_old = old;
        }
        value ? setenv("TMPDIR", value, 1) : unsetenv("TMPDIR");
    }
    ~TmpdirScope() { m_old ? setenv("TMPDIR", m_old->c_str(), 1) : unsetenv("TMPDIR"); }

  private:
    std::optional<std::string> m_old;
};

TEST(LinuxTempFolder, ReportsTmpdirAndResolvesItsLinks) {
    test::TestFolder root;
    fs::create_directory(root.file("real"));
    fs::create_directory_symlink(root.file("real"), root.file("link"));
    LinuxTempFolder temp;
    {
        TmpdirScope scope(root.file("link").c_str());
        EXPECT_EQ(temp.reported(), root.file("link") + "/");
        EXPECT_EQ(temp.resolved(), fs::canonical(root.file("real")).string() + "/");
        // A program folder below the real folder is refused through the resolved spelling.
        EXPECT_TRUE(TempFolderCheck(fs::canonical(root.file("real")).string() + "/app", temp));
        EXPECT_FALSE(TempFolderCheck("/opt/mirvalto", temp));
    }
    {
        TmpdirScope scope(nullptr);
        EXPECT_EQ(temp.reported(), "/tmp/");
    }
    {
        TmpdirScope scope(root.file("missing").c_str());
        EXPECT_EQ(temp.resolved(), std::nullopt);
        EXPECT_TRUE(TempFolderCheck("/opt/mirvalto", temp));
    }
}

// What a start-up in a child process did: its exit code (-1 when it was still running after
// ten seconds and was killed), its time and its peak resident memory.
struct ChildStart {
    int code = -1;
    double seconds = 0;
    long peakKb = 0;
};

ChildStart startInAChild(const std::function<int()>& start) {
    const auto began = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(start());
    }
    ChildStart outcome;
    int status = 0;
    rusage usage{};
    bool hung = false;
    while (::wait4(child, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() - began > std::chrono::seconds(10)) {
            ::kill(child, SIGKILL);
            ::wait4(child, &status, 0, &usage);
            hung = true;
            break;
        }
        ::usleep(2000);
    }
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    outcome.peakKb = usage.ru_maxrss;
    outcome.code = hung || !WIFEXITED(status) ? -1 : WEXITSTATUS(status);
    return outcome;
}

// Hand-made program folders that once hung the start or could make it take gigabytes: each
// start answers within a second, in bounded memory, with the message the case calls for.
TEST(RunStartup, HostileFilesAnswerPromptlyInBoundedMemory) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const std::string unreadable = "読込みできない設定ファイルです。";
    struct Case {
        const char* name;
        std::function<void(const test::TestFolder&)> prepare;
        std::string message;  // the start of a message it must show, if any
    };
    auto config = [](std::function<void(Settings&)> edit) {
        return [edit](const test::TestFolder& folder) {
            Settings s;
            edit(s);
            test::writeConfig(folder.path(), s);
        };
    };
    const Case cases[] = {
        {"a FIFO as the configuration file",
         [](const test::TestFolder& f) { ::mkfifo(f.file(kConfigFileName).c_str(), 0600); },
         unreadable},
        {"a folder as the configuration file",
         [](const test::TestFolder& f) { fs::create_directory(f.file(kConfigFileName)); },
         unreadable},
        {"a FIFO as the debug log",
         [](const test::TestFolder& f) { ::mkfifo(f.file(kDebugLogName).c_str(), 0600); }, ""},
        {"a huge GraphAveNum", config([](Settings& s) { s.GraphAveNum = kMax; }), ""},
        {"the greatest capture areas", config([](Settings& s) {
             for (CaptureRect& r : s.CaptureArea) {
                 r = {kMax, kMax, kMax, kMax};
             }
         }),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestFolder folder;
        c.prepare(folder);
        const ChildStart outcome = startInAChild([&] {
            test::ProgramRun run(folder.path());
            if (!run.start()) {
                return 2;
            }
            for (const auto& asked : run.questions.asked()) {
                if (!c.message.empty() && asked.text.starts_with(c.message)) {
                    return 0;
                }
            }
            return c.message.empty() ? 0 : 3;
        });
        EXPECT_EQ(outcome.code, 0);
        EXPECT_LT(outcome.seconds, 1.0);
        EXPECT_LT(outcome.peakKb, 100 * 1024);
    }
}

// Every library of the table is there on a complete install such as this one.
TEST(SystemFileCheck, EveryLibraryLoadsHere) {
    LinuxLibraryLoader loader;
    for (const SystemFile& row : systemFiles()) {
        EXPECT_TRUE(loader.canLoad(std::string(row.file))) << row.file;
    }
    EXPECT_FALSE(loader.canLoad("libmirvalto-no-such-library.so.1"));
    EXPECT_FALSE(loader.canLoad(""));
}

}  // namespace
}  // namespace mv
