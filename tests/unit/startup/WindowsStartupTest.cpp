#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/Win32LibraryLoader.h"
#include "platform/win32/Win32TempFolder.h"
#include "startup/Startup.h"
#include "support/TestFolder.h"
#include "unit/startup/StartupFakes.h"

namespace mv {
namespace {

// Every library of the table loads here, but the two this system cannot have: Wine has no
// ASYCFILT.dll, and Qt's libraries sit beside the windowed program, which is not built here.
TEST(WindowsSystemFiles, EveryLibraryLoadsButTheOnesWineLacks) {
    Win32LibraryLoader loader;
    for (const SystemFile& row : systemFiles()) {
        const std::string file(row.file);
        if (file == "ASYCFILT.dll" || file == "Qt6Widgets.dll") {
            continue;
        }
        EXPECT_TRUE(loader.canLoad(file)) << file;
    }
}

// user32.dll plays two parts: it is reported for each, with each part's consequence.
TEST(WindowsSystemFiles, ALibraryOfTwoPartsIsReportedForEach) {
    test::TestFolder folder;
    test::ProgramRun run(folder.path(), {"user32.dll"});
    SystemFileCheck(run.app, run.libraries);
    const std::string start = "user32.dll ファイルが見つかりませんでした。\r\n";
    const std::string end =
        "\r\n問題がある場合は、Microsoft Visual C++ "
        "再頒布可能パッケージをインストールしてください。";
    const auto& asked = run.questions.asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, start + "正常に動作しない可能性があります。" + end);
    EXPECT_EQ(asked[1].text, start + "マウスジェスチャ機能が利用できない可能性があります。" + end);
    EXPECT_EQ(run.logEntries(), (std::vector<std::string>{
                                    "System File of user32.dll is Not Find ",
                                    "System File of user32.dll is Not Find ",
                                    "Result of System File Check : A missing item ",
                                }));
}

// The system's temporary folder, as Windows writes it with backslashes: a program folder in it
// or below it is refused, the folder above it and a folder beside it are not.
TEST(WindowsTempFolder, TheStartRefusesAProgramFolderInTheTemporaryFolder) {
    Win32TempFolder temp;
    const auto reported = temp.reported();
    ASSERT_TRUE(reported && reported->size() > 3 && reported->back() == '\\') << *reported;
    const std::string folder = reported->substr(0, reported->size() - 1);
    EXPECT_TRUE(TempFolderCheck(folder, temp));
    EXPECT_TRUE(TempFolderCheck(folder + "\\Mirvalto\\bin", temp));
    EXPECT_FALSE(TempFolderCheck(folder.substr(0, folder.rfind('\\')), temp));
    EXPECT_FALSE(TempFolderCheck(folder + " 2\\Mirvalto", temp));
}

}  // namespace
}  // namespace mv
