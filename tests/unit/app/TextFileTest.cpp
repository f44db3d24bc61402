#include "app/TextFile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "app/Cp932.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

using test::readBytes;
using test::writeBytes;

TEST(TextFile, LinesAreCp932WithCrLf) {
    test::TestFolder dir;
    const std::string path = dir.file("rate.txt");
    ASSERT_TRUE(appendLine(path, "開始 テスト％").ok());
    ASSERT_TRUE(appendLine(path, "Lv 125").ok());
    EXPECT_EQ(readBytes(path),
              "\x8a\x4a\x8e\x6e\x20\x83\x65\x83\x58\x83\x67\x81\x93\r\n"
              "Lv 125\r\n");

    ASSERT_TRUE(writeLine(path, "ｱ～", LineMode::Create).ok());
    EXPECT_EQ(readBytes(path), "\xb1\x81\x60\r\n");
}

TEST(TextFile, ConversionsNeverFail) {
    // A character the code page lacks, and bytes that are not UTF-8, become '?'.
    EXPECT_EQ(toCp932("a😀b\xff"), "a?b?");
    // Bytes that are not code page 932 become U+FFFD, a cut-off lead byte too.
    EXPECT_EQ(fromCp932("\x80x\x82\xa0\x82"), "\uFFFDx\u3042\uFFFD");
    EXPECT_EQ(fromCp932(toCp932("経験値 両 ％ \\ ~")), "経験値 両 ％ \\ ~");
}

TEST(TextFile, ReadLinesSplitsAtCrLfAndLf) {
    test::TestFolder dir;
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},       {"a\r\nb", {"a", "b"}},
        {"a\nb\r\n\r\n", {"a", "b", ""}}, {"", {}},
        {"x\ry\r\n", {"x\ry"}},           {"\x96\xbc\x91\x4f\r\n", {"名前"}},
    };
    for (const Case& c : cases) {
        writeBytes(dir.file("in.ini"), c.bytes);
        auto lines = readLines(dir.file("in.ini"));
        ASSERT_TRUE(lines.ok()) << c.bytes;
        EXPECT_EQ(lines.value(), c.lines) << c.bytes;
    }
}

TEST(TextFile, MissingFileOrFolderIsAnError) {
    test::TestFolder dir;
    auto missing = readLines(dir.file("none.ini"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, ENOENT);
    auto folder = readLines(dir.path());
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().number, EISDIR);
    EXPECT_FALSE(appendLine(dir.path(), "x").ok());
}

std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        out.push_back(e.path().filename().string());
    }
    return out;
}

TEST(TextFile, AtomicWriteReplacesInOnePieceOrNotAtAll) {
    test::TestFolder dir;
    const std::string path = dir.file("MV2KConfig.ini");
    writeBytes(path, "old contents\r\n");

    Status failed = writeTextFileAtomic(path, "新しい\r\n", [] {
        return Status(Error{28, "full"});
    });
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().number, 28);
    EXPECT_EQ(readBytes(path), "old contents\r\n");
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"MV2KConfig.ini"});

    bool asked = false;
    ASSERT_TRUE(writeTextFileAtomic(path, "新しい\r\n", [&] {
                    asked = true;
                    return Status();
                }).ok());
    EXPECT_TRUE(asked);
    EXPECT_EQ(readBytes(path), "\x90\x56\x82\xb5\x82\xa2\r\n");
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"MV2KConfig.ini"});

    EXPECT_FALSE(writeFileAtomic(dir.file("no/such/folder.ini"), "x").ok());
}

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

TEST(TextFile, AReadOnlyFileIsNotReplacedAndAReplacementKeepsTheMode) {
    namespace fs = std::filesystem;
    test::TestFolder dir;
    const std::string path = dir.file("MV2KConfig.ini");
    writeBytes(path, "old\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(writeFileAtomic(path, "new\r\n").ok());
    EXPECT_EQ(readBytes(path), "old\r\n");
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"MV2KConfig.ini"});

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

TEST(TextFile, CopyReplacesTheTarget) {
    test::TestFolder dir;
    writeBytes(dir.file("a"), "short");
    writeBytes(dir.file("b"), "a much longer older text");
    ASSERT_TRUE(copyFile(dir.file("a"), dir.file("b")).ok());
    EXPECT_EQ(readBytes(dir.file("b")), "short");
    Status missing = copyFile(dir.file("none"), dir.file("b"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, ENOENT);
    EXPECT_EQ(readBytes(dir.file("b")), "short");
}

}  // namespace
}  // namespace mv
