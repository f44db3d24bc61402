#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <random>
#include <string>

#include "app/TextFile.h"
#include "platform/windows/WideText.h"
#include "support/TestFolder.h"
#include "unit/app/PreviousLogKept.h"
#include "unit/platform/win32/ChildProcess.h"

// The file rules in the cases Windows itself brings about: a file another program holds open,
// a device or a pipe where a file belongs, attributes, and writers ended by TerminateProcess.
namespace mv {
namespace {

const std::string kVersions[] = {std::string(20000, 'a'), std::string(30000, 'b')};

// With MV_CHILD_WRITE set this program replaces that file with the two versions in turn,
// the second first, until it is ended.
[[maybe_unused]] const bool kWriterRole = [] {
    if (const char* path = std::getenv("MV_CHILD_WRITE")) {
        for (int i = 1;; ++i) {
            (void)writeFileAtomic(path, kVersions[i % 2]);
        }
    }
    return false;
}();

// A handle of another program's kind: no sharing at all while it is open.
class HeldOpen {
  public:
    explicit HeldOpen(const std::string& path)
        : m_handle(::CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldOpen() { ::CloseHandle(m_handle); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool held() const { return m_handle != INVALID_HANDLE_VALUE; }

  private:
    HANDLE m_handle;
};

TEST(Win32FileCases, ABackupHeldOpenElsewhereKeepsThePreviousLog) {
    test::TestFolder dir;
    HeldOpen backup(dir.file("debugBackUp.txt"));
    ASSERT_TRUE(backup.held());
    test::expectThePreviousLogKept(dir);
}

// The NUL device by a folder's file name, and a pipe whose server waits for its client: both
// refused at once, nothing read from or written into them.
TEST(Win32FileCases, ADeviceOrAPipeWhereAFileBelongsIsRefusedAtOnce) {
    test::TestFolder dir;
    const std::string pipe =
        "\\\\.\\pipe\\mirvalto-test-" + std::to_string(::GetCurrentProcessId());
    HANDLE servers[3];
    for (HANDLE& server : servers) {
        server =
            ::CreateNamedPipeW(toWide(pipe).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                               PIPE_UNLIMITED_INSTANCES, 512, 512, 0, nullptr);
        ASSERT_NE(server, INVALID_HANDLE_VALUE);
    }
    for (const std::string& path : {dir.file("NUL"), pipe}) {
        EXPECT_FALSE(readFileBytes(path).ok()) << path;
        EXPECT_FALSE(appendLine(path, "x").ok()) << path;
        EXPECT_FALSE(writeLine(path, "x", LineMode::Create).ok()) << path;
    }
    for (HANDLE server : servers) {
        ::CloseHandle(server);
    }
}

TEST(Win32FileCases, AReplacementKeepsTheFilesAttributes) {
    test::TestFolder dir;
    const std::string path = dir.file("MV2KConfig.ini");
    test::writeBytes(path, "old\r\n");
    ASSERT_TRUE(::SetFileAttributesW(toWide(path).c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(writeFileAtomic(path, "new\r\n").ok());
    EXPECT_EQ(test::readBytes(path), "new\r\n");
    EXPECT_TRUE(::GetFileAttributesW(toWide(path).c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// Writers ended at random moments in the middle of their writes: the file is always one whole
// version, and the temporary files of the ended writes do not pile up; the next write that
// completes leaves none.
TEST(Win32FileCases, EndedWritersLeaveTheFileWholeAndNoTemporaryFiles) {
    test::TestFolder dir;
    const std::string path = dir.file("MV2KConfig.ini");
    std::mt19937 random(17);
    for (int end = 0; end < 10; ++end) {
        ASSERT_TRUE(writeFileAtomic(path, kVersions[0]).ok());
        PROCESS_INFORMATION writer = test::startChild(L"MV_CHILD_WRITE", path);
        ASSERT_NE(writer.hProcess, nullptr);
        // Once the writer has replaced the file, it is ended within a few of its writes.
        for (int i = 0; i < 500 && test::readBytes(path) != kVersions[1]; ++i) {
            ::Sleep(2);
        }
        ::Sleep(random() % 10);
        ::TerminateProcess(writer.hProcess, 9);
        ::WaitForSingleObject(writer.hProcess, 10000);
        ::CloseHandle(writer.hThread);
        ::CloseHandle(writer.hProcess);
        const std::string now = test::readBytes(path);
        ASSERT_TRUE(now == kVersions[0] || now == kVersions[1]) << now.size() << " bytes";
        ASSERT_LE(test::names(dir.path()).size(), 2u) << "after " << end + 1 << " ends";
    }
    ASSERT_TRUE(writeFileAtomic(path, "done").ok());
    EXPECT_EQ(test::names(dir.path()), std::vector<std::string>{"MV2KConfig.ini"});
}

}  // namespace
}  // namespace mv
