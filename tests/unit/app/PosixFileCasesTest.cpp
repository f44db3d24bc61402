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
#include "unit/app/PreviousLogKept.h"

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

// The debug log on a full disk. Where the older backup is a plain file of ours, the previous
// run's log is renamed over it (nothing needs room) and the log starts afresh. Otherwise it is
// copied, which the full disk stops: the previous log stays, and so does an older backup,
// whole, behind its link; without one, none appears. No temporary file is left either way.
TEST(DebugLog, APreviousLogOnAFullDiskIsKept) {
    enum class Backup { None, Plain, Linked };
    const std::string previousRun = "2007/03/08 10:00:00 " + std::string(300, 'p') + "\r\n";
    const std::string olderBackup = "2007/03/07 10:00:00 " + std::string(50, 'o') + "\r\n";
    const std::string firstEntry = "2007/03/09 21:05:07 Starting Program  Mirvalto\r\n";
    const struct {
        const char* name;
        Backup backup;
        std::string log, kept;
        std::vector<std::string> names;
    } cases[] = {
        {"no backup", Backup::None, previousRun, "", {"debug.txt"}},
        {"a plain backup",
         Backup::Plain,
         firstEntry,
         previousRun,
         {"debug.txt", "debugBackUp.txt"}},
        {"a backup behind a link",
         Backup::Linked,
         previousRun,
         olderBackup,
         {"debug.txt", "debugBackUp.txt", "older.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestFolder dir;
        test::FakeApp t(dir.path());
        writeBytes(dir.file("debug.txt"), previousRun);
        if (c.backup == Backup::Plain) {
            writeBytes(dir.file("debugBackUp.txt"), olderBackup);
        } else if (c.backup == Backup::Linked) {
            writeBytes(dir.file("older.txt"), olderBackup);
            std::filesystem::create_symlink("older.txt", dir.file("debugBackUp.txt"));
        }
        {
            test::FileSizeLimit full(100);
            DebugLog(t.app, "Starting Program  Mirvalto", 1);
        }
        EXPECT_EQ(readBytes(dir.file("debug.txt")), c.log);
        if (c.backup != Backup::None) {
            EXPECT_EQ(readBytes(dir.file("debugBackUp.txt")), c.kept);
        }
        EXPECT_EQ(names(dir.path()), c.names);
    }
}

// The previous run's log becomes the backup byte for byte, renamed where both are plain files
// of ours with the same mode, copied otherwise: then the backup keeps its link and its mode,
// and another name of the log sees the new run. The log keeps its mode either way.
TEST(DebugLog, ThePreviousLogBecomesTheBackupByRenameOrByCopy) {
    namespace fs = std::filesystem;
    enum class Setup { Plain, BackupLinked, BackupMode, LogLinked };
    const std::string previousRun = "2007/03/08 10:00:00 previous run\r\n";
    const std::string firstEntry = "2007/03/09 21:05:07 Starting Program  Mirvalto\r\n";
    const fs::perms logMode =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    const fs::perms ownOnly = fs::perms::owner_read | fs::perms::owner_write;
    const struct {
        const char* name;
        Setup setup;
        bool renamed;
    } cases[] = {
        {"both plain", Setup::Plain, true},
        {"the backup a link", Setup::BackupLinked, false},
        {"the backup of another mode", Setup::BackupMode, false},
        {"the log with a second name", Setup::LogLinked, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestFolder dir;
        test::FakeApp t(dir.path());
        const std::string log = dir.file("debug.txt");
        const std::string backup = dir.file("debugBackUp.txt");
        writeBytes(log, previousRun);
        fs::permissions(log, logMode);
        std::string backupFile = backup;
        if (c.setup == Setup::BackupLinked) {
            backupFile = dir.file("older.txt");
            fs::create_symlink("older.txt", backup);
        }
        writeBytes(backupFile, "an older backup");
        fs::permissions(backupFile, c.setup == Setup::BackupMode ? ownOnly : logMode);
        if (c.setup == Setup::LogLinked) {
            fs::create_hard_link(log, dir.file("second-name.txt"));
        }
        struct stat before;
        ASSERT_EQ(::stat(log.c_str(), &before), 0);

        DebugLog(t.app, "Starting Program  Mirvalto", 1);

        EXPECT_EQ(readBytes(backup), previousRun);
        EXPECT_EQ(readBytes(log), firstEntry);
        EXPECT_EQ(fs::status(log).permissions(), logMode);
        EXPECT_EQ(fs::status(backupFile).permissions(),
                  c.setup == Setup::BackupMode ? ownOnly : logMode);
        EXPECT_EQ(fs::is_symlink(backup), c.setup == Setup::BackupLinked);
        if (c.setup == Setup::LogLinked) {
            EXPECT_EQ(readBytes(dir.file("second-name.txt")), firstEntry);
        }
        struct stat after;
        ASSERT_EQ(::stat(backup.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.renamed);
        EXPECT_FALSE(fs::exists(log + ".tmp"));
    }
}

// A read-only backup is not replaced, by rename no more than by copy.
TEST(DebugLog, AReadOnlyBackupIsNotReplaced) {
    test::TestFolder dir;
    writeBytes(dir.file("debugBackUp.txt"), "an older backup");
    std::filesystem::permissions(dir.file("debugBackUp.txt"), std::filesystem::perms::owner_read);
    test::expectThePreviousLogKept(dir);
    EXPECT_EQ(readBytes(dir.file("debugBackUp.txt")), "an older backup");
}

}  // namespace
}  // namespace mv
