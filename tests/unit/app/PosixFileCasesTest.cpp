#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "support/FakeApp.h"
#include "app/DebugLog.h"
#include "app/TextFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolder.h"

// The file rules where POSIX itself brings the case about: a full disk (a file size limit),
// FIFOs and devices where a file belongs, permission bits, and writers killed by a signal.
namespace mv {
namespace {

using test::names;
using test::readBytes;
using test::writeBytes;

// The rate log on a disk that fills in the middle of a record: the cut record is taken back,
// and the next one starts a line of its own instead of continuing the fragment.
TEST(TextFile, ALineCutShortByAFullDiskIsTakenBack) {
    test::TestFolder dir;
    const std::string path = dir.file("rate.txt");
    const std::string record(122, '7');
    ASSERT_TRUE(writeLine(path, "header", LineMode::Create).ok());
    ASSERT_TRUE(appendLine(path, record).ok());
    const std::string before = readBytes(path);
    {
        test::FileSizeLimit full(before.size() + 64);
        EXPECT_FALSE(appendLine(path, record).ok());
        EXPECT_EQ(readBytes(path), before);
        test::FileSizeLimit fuller(64);
        EXPECT_FALSE(writeLine(dir.file("new.txt"), record, LineMode::Create).ok());
        EXPECT_EQ(readBytes(dir.file("new.txt")), "");
    }
    ASSERT_TRUE(appendLine(path, "next").ok());
    EXPECT_EQ(readBytes(path), before + "next\r\n");
}

// A FIFO, a folder or a device where a file belongs is an error at once: no wait for a FIFO's
// writer or reader, no endless read, nothing written into a device.
TEST(TextFile, AnythingButARegularFileIsRefusedAtOnce) {
    test::TestFolder dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder"));
    std::filesystem::create_symlink("/dev/zero", dir.file("zero"));
    std::filesystem::create_symlink("/dev/null", dir.file("null"));
    for (const char* name : {"fifo", "folder", "zero", "null"}) {
        const std::string path = dir.file(name);
        EXPECT_FALSE(readFileBytes(path).ok()) << name;
        EXPECT_FALSE(appendLine(path, "x").ok()) << name;
        EXPECT_FALSE(writeLine(path, "x", LineMode::Create).ok()) << name;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A replacement keeps the permissions of the file it replaces.
TEST(TextFile, AReplacementKeepsTheMode) {
    namespace fs = std::filesystem;
    test::TestFolder dir;
    const std::string path = dir.file("MV2KConfig.ini");
    writeBytes(path, "old\r\n");
    const auto kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, kept);
    ASSERT_TRUE(writeFileAtomic(path, "new\r\n").ok());
    EXPECT_EQ(readBytes(path), "new\r\n");
    EXPECT_EQ(fs::status(path).permissions(), kept);
}

// Writes killed at random moments: the file is always one whole version, and the temporary
// files of the killed writes do not pile up; the next write that completes leaves none.
TEST(TextFile, KilledWritesLeaveTheFileWholeAndNoTemporaryFiles) {
    test::TestFolder dir;
    const std::string path = dir.file("MV2KConfig.ini");
    const std::string versions[] = {std::string(20000, 'a'), std::string(30000, 'b')};
    writeBytes(path, versions[0]);
    std::mt19937 random(17);
    for (int kill = 0; kill < 100; ++kill) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 0;; ++i) {
                (void)writeFileAtomic(path, versions[i % 2]);
            }
        }
        ::usleep(200 + random() % 3000);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        const std::string now = readBytes(path);
        ASSERT_TRUE(now == versions[0] || now == versions[1]) << now.size() << " bytes";
        ASSERT_LE(names(dir.path()).size(), 2u) << "after " << kill + 1 << " kills";
    }
    ASSERT_TRUE(writeFileAtomic(path, "done").ok());
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"MV2KConfig.ini"});
}

// The debug log on a full disk: nothing can be written, and the previous run's log stays. So
// does an older backup, whole; without one, none appears, and no temporary file is left.
TEST(DebugLog, APreviousLogOnAFullDiskIsKept) {
    const std::string previousRun = "2007/03/08 10:00:00 " + std::string(300, 'p') + "\r\n";
    const std::string olderBackup = "2007/03/07 10:00:00 " + std::string(50, 'o') + "\r\n";
    for (bool backedUp : {true, false}) {
        SCOPED_TRACE(backedUp ? "an older backup" : "no backup");
        test::TestFolder dir;
        test::FakeApp t(dir.path());
        writeBytes(dir.file("debug.txt"), previousRun);
        if (backedUp) {
            writeBytes(dir.file("debugBackUp.txt"), olderBackup);
        }
        {
            test::FileSizeLimit full(100);
            DebugLog(t.app, "Starting Program  Mirvalto", 1);
        }
        EXPECT_EQ(readBytes(dir.file("debug.txt")), previousRun);
        if (backedUp) {
            EXPECT_EQ(readBytes(dir.file("debugBackUp.txt")), olderBackup);
        }
        const std::vector<std::string> kept =
            backedUp ? std::vector<std::string>{"debug.txt", "debugBackUp.txt"}
                     : std::vector<std::string>{"debug.txt"};
        EXPECT_EQ(names(dir.path()), kept);
    }
}

}  // namespace
}  // namespace mv
