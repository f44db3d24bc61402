#include "startup/Startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "run/App.h"
#include "startup/LogOperatingInformation.h"
#include "startup/SystemFileProbe.h"
#include "app/TextFile.h"
#include "config/ConfigReader.h"
#include "platform/FileSystem.h"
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
    std::optional<std::string> shortForm = std::nullopt;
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

// Where the system separates levels by a backslash as well (Windows) either separator matches
// the other; elsewhere a backslash is part of a name.
TEST(TempFolderCheck, BackslashSeparatesWhereTheSystemSaysSo) {
    const bool backslash = files::separators().find('\\') != std::string_view::npos;
    {
        test::FakeTempFolder temp("/tmp/", "/tmp/");
        EXPECT_EQ(TempFolderCheck("/tmp\\mirvalto", temp), backslash);
    }
    if (!backslash) {
        return;
    }
    const std::string temp = "C:\\Users\\u\\AppData\\Local\\Temp\\";
    const TempCase cases[] = {
        {"below it", "C:\\Users\\u\\AppData\\Local\\Temp\\mirvalto", temp, temp, true},
        {"the folder itself", "C:\\Users\\u\\AppData\\Local\\Temp", temp, temp, true},
        {"below it, written with slashes", "C:/Users/u/AppData/Local/Temp/mirvalto", temp, temp,
         true},
        {"only the long spelling matches", "C:\\Users\\Administrator\\Temp\\mirvalto",
         "C:\\Users\\ADMINI~1\\Temp\\", "C:\\Users\\Administrator\\Temp\\", true},
        {"only the short spelling matches", "C:\\Users\\ADMINI~1\\Temp\\mirvalto",
         "C:\\Users\\ADMINI~1\\Temp\\", "C:\\Users\\Administrator\\Temp\\", true},
        {"only the short form matches, the report being long",
         "C:\\Users\\ADMINI~1\\Temp\\mirvalto", "C:\\Users\\Administrator\\Temp\\",
         "C:\\Users\\Administrator\\Temp\\", true, "C:\\Users\\ADMINI~1\\Temp\\"},
        {"no spelling matches, the short form included", "C:\\Users\\ADMINI~2\\Temp\\mirvalto",
         "C:\\Users\\Administrator\\Temp\\", "C:\\Users\\Administrator\\Temp\\", false,
         "C:\\Users\\ADMINI~1\\Temp\\"},
        {"a name that merely starts alike", "C:\\Users\\u\\AppData\\Local\\Temp2\\mirvalto", temp,
         temp, false},
        {"the drive root", "C:\\", temp, temp, false},
        {"another drive", "D:\\Users\\u\\AppData\\Local\\Temp\\mirvalto", temp, temp, false},
    };
    for (const TempCase& c : cases) {
        test::FakeTempFolder fake(c.reported, c.resolved, c.shortForm);
        EXPECT_EQ(TempFolderCheck(c.programFolder, fake), c.refused) << c.what;
    }
}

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
    test::ProgramRun run(folder.path());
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
    test::ProgramRun run(folder.path());
    ASSERT_TRUE(run.start());
    EXPECT_EQ(test::readBytes(folder.file("debugBackUp.txt")),
              "2007/03/08 10:00:00 earlier run\r\n");
    EXPECT_EQ(run.logEntries().front(), std::string("Starting Program  ") + kDefaultTitle);
}

TEST(RunStartup, SecondStartIsRefusedAndTouchesNothing) {
    test::TestFolder folder;
    test::writeBytes(folder.file("debug.txt"), "2007/03/08 10:00:00 earlier run\r\n");
    test::ProgramRun first(folder.path());
    ASSERT_TRUE(first.start());
    const std::string log = test::readBytes(folder.file("debug.txt"));
    const std::string backup = test::readBytes(folder.file("debugBackUp.txt"));
    const auto listing = folderListing(folder.path());

    test::ProgramRun second(folder.path());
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
    test::ProgramRun run(folder.path());
    run.temp = test::FakeTempFolder(folder.path() + "/", folder.path() + "/");
    EXPECT_FALSE(run.start());
    ASSERT_EQ(run.questions.asked().size(), 1u);
    EXPECT_EQ(run.questions.asked()[0].text,
              "テンポラリフォルダでは実行できません。\r\n"
              "Zip圧縮ファイルは適切なフォルダに解凍してから実行してください。");
    EXPECT_EQ(run.questions.asked()[0].title, "起動エラー");
    EXPECT_TRUE(folderListing(folder.path()).empty());
}

// A loader that fails outright rather than saying a library is missing.
class BrokenLibraryLoader : public LibraryLoader {
  public:
    bool canLoad(const std::string&) override { throw std::runtime_error("loader broken"); }
};

// The check asks the loader itself or the probe that loaded the libraries ahead over it: the
// start goes alike.
TEST(RunStartup, AFailingStepIsSkippedAndEndsInOneErrorTrapLine) {
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "loaded ahead" : "loaded by the check");
        test::TestFolder folder;
        test::ProgramRun run(folder.path());
        BrokenLibraryLoader broken;
        SystemFileProbe probe(broken);
        StartupServices services{run.guard, run.temp,
                                 ahead ? static_cast<LibraryLoader&>(probe) : broken};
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
}

TEST(SystemFileCheck, ReportsEachMissingLibraryAndGoesOn) {
    const SystemFile& fonts = systemFiles()[14];
    const std::string file(fonts.file);
    std::vector<std::string> table;
    for (const SystemFile& row : systemFiles()) {
        table.emplace_back(row.file);
    }
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "loaded ahead" : "loaded by the check");
        test::TestFolder folder;
        test::ProgramRun run(folder.path(), {file});
        if (ahead) {
            SystemFileProbe probe(run.libraries);
            SystemFileCheck(run.app, probe);
            // A file of the table is not asked again; one outside it is the loader's to answer.
            EXPECT_FALSE(probe.canLoad(file));
            EXPECT_TRUE(probe.canLoad("libother.so.1"));
        } else {
            SystemFileCheck(run.app, run.libraries);
        }

        // Each row once, in the table's order.
        std::vector<std::string> asked = run.libraries.asked();
        if (ahead) {
            ASSERT_EQ(asked.back(), "libother.so.1");
            asked.pop_back();
        }
        EXPECT_EQ(asked, table);
        EXPECT_EQ(run.logEntries(), (std::vector<std::string>{
                                        "System File of " + file + " is Not Find ",
                                        "Result of System File Check : A missing item ",
                                    }));
        const auto& questions = run.questions.asked();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].text,
                  file +
                      " ファイルが見つかりませんでした。\r\n"
                      "ダイアログメッセージの表示が日本語バケする可能性があります。\r\n"
                      "問題がある場合は、" +
                      std::string(fonts.package) + "をインストールしてください。");
        EXPECT_EQ(questions[0].title, "ライブラリファイルチェック");
        EXPECT_EQ(questions[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(questions[0].icon, MsgIcon::Information);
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

// The debug log from "End of the Program " on, timestamps cut off.
std::vector<std::string> closingLines(const test::ProgramRun& run) {
    const auto log = run.logEntries();
    const auto end = std::find(log.begin(), log.end(), "End of the Program ");
    return {end, log.end()};
}

TEST(FinalUnload, EndsTheLogWithTheExitReportAndWaits) {
    test::TestFolder folder;
    test::ProgramRun run(folder.path());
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
    test::ProgramRun run(folder.path());
    run.systemInfo = test::FakeSystemInfo();
    LogOperatingInformation(run.app);
    const auto log = run.logEntries();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "OperatingInformation");
    EXPECT_EQ(log[log.size() - 2], "　　Available Physical Memory           kByte       %");
}

}  // namespace
}  // namespace mv
