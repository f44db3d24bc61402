#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/DebugLog.h"
#include "app/Paths.h"
#include "app/TextFile.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/fake/VirtualClock.h"
#include "platform/win32/Win32InstanceGuard.h"
#include "platform/win32/Win32Shell.h"
#include "platform/windows/WideText.h"
#include "support/TestFolder.h"
#include "unit/platform/win32/ChildProcess.h"

namespace mv {
namespace {

// This test program doubles as the child the tests start: with MV_CHILD_RECORD set it writes
// its command line and its own path there and ends; with MV_CHILD_ARGUMENTS it writes there
// its arguments as the program reads them, one per line; with MV_CHILD_CLAIM it claims that
// folder, says so in MV_CHILD_CLAIM.claimed and waits to be killed. All before any test runs.
[[maybe_unused]] const bool kChildRole = [] {
    if (const char* record = std::getenv("MV_CHILD_ARGUMENTS")) {
        std::string text;
        for (const std::string& argument : process::arguments(0, nullptr)) {
            text += argument + "\n";
        }
        (void)writeFileAtomic(record, text);
        ::ExitProcess(0);
    }
    if (const char* record = std::getenv("MV_CHILD_RECORD")) {
        wchar_t self[MAX_PATH];
        DWORD n = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::string text = fromWide(::GetCommandLineW()) + "\n" + fromWide({self, n});
        (void)writeFileAtomic(record, text);
        ::ExitProcess(0);
    }
    if (const char* folder = std::getenv("MV_CHILD_CLAIM")) {
        static Win32InstanceGuard guard;
        (void)writeFileAtomic(std::string(folder) + ".claimed", guard.claim(folder) ? "1" : "0");
        ::Sleep(INFINITE);
    }
    return false;
}();

bool waitFor(const std::string& path) {
    for (int i = 0; i < 300 && !files::exists(path); ++i) {
        ::Sleep(20);
    }
    return files::exists(path);
}

TEST(Win32InstanceGuard, OneClaimPerFolderUntilItsOwnerEndsOrIsKilled) {
    test::TestFolder folder;
    const std::string a = folder.file("a"), b = folder.file("b");
    ASSERT_TRUE(files::createFolder(a) == 0 && files::createFolder(b) == 0);
    {
        Win32InstanceGuard first;
        ASSERT_TRUE(first.claim(a));
        Win32InstanceGuard second;
        EXPECT_FALSE(second.claim(a));
        EXPECT_FALSE(second.claim(folder.path() + "\\A\\"))
            << "the same folder by another spelling";
        EXPECT_TRUE(second.claim(b));
    }
    Win32InstanceGuard later;
    EXPECT_TRUE(later.claim(a)) << "a claim ends with its owner";

    // Another process holds the claim and is killed: the next claim goes through.
    PROCESS_INFORMATION child = test::startChild(L"MV_CHILD_CLAIM", b);
    ASSERT_NE(child.hProcess, nullptr);
    ASSERT_TRUE(waitFor(b + ".claimed"));
    EXPECT_EQ(test::readBytes(b + ".claimed"), "1");
    Win32InstanceGuard refused;
    EXPECT_FALSE(refused.claim(b));
    ::TerminateProcess(child.hProcess, 9);
    ::WaitForSingleObject(child.hProcess, 10000);
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);
    Win32InstanceGuard afterKill;
    EXPECT_TRUE(afterKill.claim(b));
}

// main() would get these in the system's code page, which has no room for Japanese here.
TEST(Win32Process, ArgumentsArriveWholeInUtf8) {
    test::TestFolder folder;
    const std::string record = folder.file("arguments");
    PROCESS_INFORMATION child = test::startChild(L"MV_CHILD_ARGUMENTS", record,
                                                 L" --home \"C:\\ゲーム 記録\" --read ü\"\"");
    ASSERT_NE(child.hProcess, nullptr);
    ::WaitForSingleObject(child.hProcess, 10000);
    ::CloseHandle(child.hProcess);
    ::CloseHandle(child.hThread);
    EXPECT_EQ(test::readBytes(record), "--home\nC:\\ゲーム 記録\n--read\nü\n");
}

TEST(Win32Shell, StartsAProgramWhoseNameAShellWouldSplitAsItself) {
    test::TestFolder folder;
    const std::string dir = folder.file("my tools & more; here");
    ASSERT_EQ(files::createFolder(dir), 0);
    const std::string companion = dir + "\\run & go; now.exe";
    wchar_t self[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    ASSERT_TRUE(copyFile(fromWide({self, n}), companion).ok());

    const std::string record = folder.file("record.txt");
    ::SetEnvironmentVariableW(L"MV_CHILD_RECORD", toWide(record).c_str());
    Win32Shell shell;
    const bool started = shell.startProgram(companion);
    ::SetEnvironmentVariableW(L"MV_CHILD_RECORD", nullptr);
    ASSERT_TRUE(started);
    ASSERT_TRUE(waitFor(record));
    const std::string text = test::readBytes(record);
    const std::string commandLine = text.substr(0, text.find('\n'));
    const std::string started_as = text.substr(text.find('\n') + 1);
    EXPECT_EQ(commandLine, "\"" + companion + "\"") << "its own name, quoted, and nothing else";
    EXPECT_EQ(std::filesystem::path(toWide(started_as)), std::filesystem::path(toWide(companion)));

    EXPECT_FALSE(shell.startProgram(folder.file("none.exe")));
    EXPECT_FALSE(shell.startProgram(""));
}

// What the debug log needs, with a clock of its own.
struct TestSink final : DebugSink {
    std::string folder;
    mutable VirtualClock clock{0, {2007, 3, 9, 21, 5, 7, 0}};
    const std::string& debugFolder() const override { return folder; }
    Clock& debugClock() const override { return clock; }
};

TEST(Win32Files, FoldersByBackslashAndTheDebugLogsBackup) {
    test::TestFolder folder;
    ASSERT_TRUE(MakeFolder(folder.path() + "\\one\\two\\three").ok());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/one/two/three"));

    TestSink sink;
    sink.folder = folder.path() + "\\one";
    DebugLog(sink, "first run");
    DebugLog(sink, "second run", 1);
    EXPECT_EQ(test::readBytes(folder.path() + "/one/debugBackUp.txt"),
              "2007/03/09 21:05:07 first run\r\n");
    EXPECT_EQ(test::readBytes(folder.path() + "/one/debug.txt"),
              "2007/03/09 21:05:07 second run\r\n");
}

TEST(Win32Files, ProgramsGoByTheirExtensionAndPathsJoinAtEitherSeparator) {
    test::TestFolder folder;
    ASSERT_EQ(files::createFolder(folder.file("folder.exe")), 0);
    for (const char* name :
         {"tool.exe", "TOOL.COM", "ツール.Exe", "tool.bat", "tool", "tool.exe.txt"}) {
        test::writeBytes(folder.file(name), "MZ");
    }
    struct Case {
        const char* name;
        bool program;
    };
    for (Case c : {Case{"tool.exe", true}, Case{"TOOL.COM", true}, Case{"ツール.Exe", true},
                   Case{"tool.bat", false}, Case{"tool", false}, Case{"tool.exe.txt", false},
                   Case{"folder.exe", false}, Case{"missing.exe", false}}) {
        EXPECT_EQ(files::isProgram(folder.file(c.name)), c.program) << c.name;
    }
    EXPECT_EQ(joinPath("C:\\a\\", "debug.txt"), "C:\\a\\debug.txt");
    EXPECT_EQ(joinPath("C:\\a", "debug.txt"), "C:\\a/debug.txt");
}

}  // namespace
}  // namespace mv
