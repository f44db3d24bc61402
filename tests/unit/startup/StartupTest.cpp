#include "startup/Startup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>

#include "run/App.h"
#include "startup/LogOperatingInformation.h"
#include "app/TextFile.h"
#include "config/ConfigReader.h"
#include "platform/linux/LinuxInstanceGuard.h"
#include "platform/linux/LinuxLibraryLoader.h"
#include "platform/linux/LinuxTempFolder.h"
#include "tools/EnvironmentReport.h"
#include "support/DebugEntries.h"
#include "support/FakePorts.h"
#include "support/ProgramConfig.h"
#include "support/TestFolder.h"
#include "unit/startup/StartupFakes.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultTitle = "Mirvalto  for KARVU Client 2.0    Ver.2.20";

struct TempCase {
    const char* what;
    const char* programFolder;
    std::optional<std::string> reported;
    std::optional<std::string> resolved;
    bool refused;
};

TEST(TempFolderCheck, TheTemporaryFolderAndBelowItByEitherSpelling) {
    const TempCase cases[] = {
        {"subfolder of the temporary folder", "/tmp/mirvalto", "/tmp/", "/tmp/", true},
        {"the temporary folder itself", "/tmp", "/tmp/", "/tmp/", true},
        {"the temporary folder with its separator", "/tmp/", "/tmp/", "/tmp/", true},
        {"only the resolved spelling matches", "/private/tmp/mirvalto", "/tmp/", "/private/tmp/",
         true},
        {"a tmp folder in the home folder", "/home/u/tmp/mirvalto", "/tmp/", "/tmp/", false},
        {"the other temporary folder", "/var/tmp/mirvalto", "/tmp/", "/tmp/", false},
        {"root that holds the temporary folder", "/", "/tmp/", "/tmp/", false},
        {"a folder above the temporary folder", "/var", "/var/tmp/", "/var/tmp/", false},
        {"a folder elsewhere", "/home/u/mirvalto", "/tmp/", "/tmp/", false},
        {"a name that merely starts alike", "/tmp2/mirvalto", "/tmp/", "/tmp/", false},
        {"letter case differs", "/TMP/mirvalto", "/tmp/", "/tmp/", false},
        {"temporary folder unknown", "/home/u/mirvalto", std::nullopt, "/tmp/", true},
        {"temporary folder cannot be resolved", "/home/u/mirvalto", "/tmp/", std::nullopt, true},
    };
    for (const TempCase& c : cases) {
        test::FakeTempFolder temp(c.reported, c.resolved);
        EXPECT_EQ(TempFolderCheck(c.programFolder, temp), c.refused) << c.what;
    }
}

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

// The program's folder, a run's ports and the start-up services, with a temporary folder
// elsewhere so that the folder (which the tests keep under /tmp) is allowed.
struct ProgramRun : test::FakePorts {
    explicit ProgramRun(const std::string& folder, std::set<std::string> missing = {})
        : libraries(std::move(missing)) {
        app.programFolder = folder;
        systemInfo = test::sampleComputer();
        app.ports = ports();
    }
    bool start() {
        StartupServices services{guard, temp, libraries};
        return runStartup(app, services);
    }
    std::vector<std::string> logEntries() const { return test::debugEntries(app.programFolder); }

    App app;
    LinuxInstanceGuard guard;
    test::FakeTempFolder temp{"/elsewhere/tmp/", "/elsewhere/tmp/"};
    test::FakeLibraryLoader libraries;
};

std::vector<std::string> folderListing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(RunStartup, WritesTheStartLinesInOrderAndTakesTheConfiguredTarget) {
    test::TestFolder folder;
    Settings other;  // a configuration file that names another game client
    other.TargetWindowName = "Other Client 3.1";
    test::writeConfig(folder.path(), other);
    ProgramRun run(folder.path());
    run.questions.queue(MsgAnswer::Yes);  // take the file's target
    ASSERT_TRUE(run.start());

    EXPECT_EQ(run.app.AppVersion, "Ver.2.20");
    EXPECT_EQ(run.app.AppTitle, "Mirvalto  for Other Client 3.1    Ver.2.20");
    const auto log = run.logEntries();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], std::string("Starting Program  ") + kDefaultTitle);
    EXPECT_EQ(log[1], "Execute Folder : " + folder.path());
    EXPECT_EQ(log[2], "Result of System File Check : No Problem ");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Result of System File Check : No Problem "), 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "Target Change : Other Client 3.1"), log.end());
    EXPECT_EQ(log.back(), "Reading ConfigFile ･･･ End ");
    EXPECT_FALSE(fs::exists(folder.file("debugBackUp.txt")));
}

TEST(RunStartup, KeepsThePreviousLogAsTheBackup) {
    test::TestFolder folder;
    test::writeBytes(folder.file("debug.txt"), "2007/03/08 10:00:00 earlier run\r\n");
    ProgramRun run(folder.path());
    ASSERT_TRUE(run.start());
    EXPECT_EQ(test::readBytes(folder.file("debugBackUp.txt")),
              "2007/03/08 10:00:00 earlier run\r\n");
    EXPECT_EQ(run.logEntries().front(), std::string("Starting Program  ") + kDefaultTitle);
}

TEST(RunStartup, SecondStartIsRefusedAndTouchesNothing) {
    test::TestFolder folder;
    test::writeBytes(folder.file("debug.txt"), "2007/03/08 10:00:00 earlier run\r\n");
    ProgramRun first(folder.path());
    ASSERT_TRUE(first.start());
    const std::string log = test::readBytes(folder.file("debug.txt"));
    const std::string backup = test::readBytes(folder.file("debugBackUp.txt"));
    const auto listing = folderListing(folder.path());

    ProgramRun second(folder.path());
    second.app.settings.TargetWindowName = "left alone";
    EXPECT_FALSE(second.start());
    ASSERT_EQ(second.questions.asked().size(), 1u);
    EXPECT_EQ(second.questions.asked()[0].text, "既にプログラムは起動しています。");
    EXPECT_EQ(second.questions.asked()[0].title, "エラー");
    EXPECT_EQ(second.questions.asked()[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(second.libraries.asked().empty());
    EXPECT_EQ(second.app.settings.TargetWindowName, "left alone");
    EXPECT_EQ(test::readBytes(folder.file("debug.txt")), log);
    EXPECT_EQ(test::readBytes(folder.file("debugBackUp.txt")), backup);
    EXPECT_EQ(folderListing(folder.path()), listing);
}

TEST(RunStartup, StartFromTheTemporaryFolderIsRefusedBeforeAnyFile) {
    test::TestFolder folder;
    ProgramRun run(folder.path());
    run.temp = test::FakeTempFolder(folder.path() + "/", folder.path() + "/");
    EXPECT_FALSE(run.start());
    ASSERT_EQ(run.questions.asked().size(), 1u);
    EXPECT_EQ(run.questions.asked()[0].text,
              "テンポラリフォルダでは実行できません。\r\n"
              "Zip圧縮ファイルは適切なフォルダに解凍してから実行してください。");
    EXPECT_EQ(run.questions.asked()[0].title, "起動エラー");
    EXPECT_TRUE(folderListing(folder.path()).empty());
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
            ProgramRun run(folder.path());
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

// A loader that fails outright rather than saying a library is missing.
class BrokenLibraryLoader : public LibraryLoader {
  public:
    bool canLoad(const std::string&) override { throw std::runtime_error("loader broken"); }
};

TEST(RunStartup, AFailingStepIsSkippedAndEndsInOneErrorTrapLine) {
    test::TestFolder folder;
    ProgramRun run(folder.path());
    BrokenLibraryLoader broken;
    StartupServices services{run.guard, run.temp, broken};
    ASSERT_TRUE(runStartup(run.app, services));
    const auto log = run.logEntries();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.starts_with("Result of"); }),
              0);
    // The configuration is still read, and the trap line closes the start-up.
    EXPECT_TRUE(fs::exists(folder.file(kConfigFileName)));
    EXPECT_EQ(log[log.size() - 2], "Reading ConfigFile ･･･ End ");
    EXPECT_EQ(log.back(), "Error Trap : Main : CODE1000  loader broken");
}

TEST(SystemFileCheck, ReportsEachMissingLibraryAndGoesOn) {
    test::TestFolder folder;
    ProgramRun run(folder.path(), {"libXi.so.6", "libfontconfig.so.1"});
    SystemFileCheck(run.app, run.libraries);

    std::vector<std::string> table;
    for (const SystemFile& row : systemFiles()) {
        table.emplace_back(row.file);
    }
    EXPECT_EQ(run.libraries.asked(), table);
    EXPECT_EQ(run.logEntries(), (std::vector<std::string>{
                                    "System File of libfontconfig.so.1 is Not Find ",
                                    "System File of libXi.so.6 is Not Find ",
                                    "Result of System File Check : A missing item ",
                                }));
    const auto& asked = run.questions.asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text,
              "libfontconfig.so.1 ファイルが見つかりませんでした。\r\n"
              "ダイアログメッセージの表示が日本語バケする可能性があります。\r\n"
              "問題がある場合は、libfontconfig1をインストールしてください。");
    EXPECT_EQ(asked[1].text,
              "libXi.so.6 ファイルが見つかりませんでした。\r\n"
              "マウスジェスチャ機能が利用できない可能性があります。\r\n"
              "問題がある場合は、libxi6をインストールしてください。");
    for (const auto& box : asked) {
        EXPECT_EQ(box.title, "ライブラリファイルチェック");
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        EXPECT_EQ(box.icon, MsgIcon::Information);
    }
}

TEST(SystemFileCheck, TableKeepsTheConsequenceOfEachRow) {
    const auto& rows = systemFiles();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string expected =
            i == 14 ? "ダイアログメッセージの表示が日本語バケする可能性があります。"
            : i == 16 ? "マウスジェスチャ機能が利用できない可能性があります。"
            : i == 17 ? "オプションウィンドウを開けない可能性があります。"
                      : "正常に動作しない可能性があります。";
        EXPECT_EQ(rows[i].consequence, expected) << "row " << i + 1;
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

// The debug log from "End of the Program " on, timestamps cut off.
std::vector<std::string> closingLines(const ProgramRun& run) {
    const auto log = run.logEntries();
    const auto end = std::find(log.begin(), log.end(), "End of the Program ");
    return {end, log.end()};
}

TEST(FinalUnload, EndsTheLogWithTheExitReportAndWaits) {
    test::TestFolder folder;
    ProgramRun run(folder.path());
    ASSERT_TRUE(run.start());
    const std::uint64_t before = run.clock.now();
    finalUnload(run.app);
    EXPECT_GE(run.clock.now() - before, 500u);

    // One entry: only its first line carries a timestamp.
    std::vector<std::string> expected{"End of the Program ", "OperatingInformation"};
    for (const std::string& line :
         splitLines(EnvironmentReport(run.systemInfo, ReportLanguage::English))) {
        expected.push_back(line);
    }
    expected.push_back("　　Available Physical Memory 2,097,152 kByte    63 %");
    expected.push_back("");
    EXPECT_EQ(closingLines(run), expected);
}

TEST(LogOperatingInformation, LeavesUnknownMemoryBlank) {
    test::TestFolder folder;
    ProgramRun run(folder.path());
    run.systemInfo = test::FakeSystemInfo();
    LogOperatingInformation(run.app);
    const auto log = run.logEntries();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "OperatingInformation");
    EXPECT_EQ(log[log.size() - 2], "　　Available Physical Memory           kByte       %");
}

}  // namespace
}  // namespace mv
