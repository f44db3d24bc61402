/*
 * Checks text files kept in code page 932 with CR LF line ends: appending and creating lines,
 * reading them back as UTF-8, replacing a file atomically and copying. Each test works in its own
 * temporary folder. Written files are compared as raw bytes, so a fault in the reading conversion
 * cannot hide one in the writing conversion, and folder listings reveal leftover temporary files.
 */
#include "app/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/Cp932.h"
#include "support/SystemErrors.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

using test::names;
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

    // Create discards the two lines appended above. The half-width letter is stored in one byte
    // and the wide tilde in two.
    ASSERT_TRUE(writeLine(path, "ｱ～", LineMode::Create).ok());
    EXPECT_EQ(readBytes(path), "\xb1\x81\x60\r\n");
}

// Replacement goes by character, not by byte: the emoji takes four bytes of UTF-8 but yields a
// single '?'.
TEST(TextFile, ConversionsNeverFail) {
    // A character the code page lacks, and bytes that are not UTF-8, become '?'.
    EXPECT_EQ(toCp932("a😀b\xff"), "a?b?");
    // Bytes that are not code page 932 become U+FFFD, a cut-off lead byte too.
    EXPECT_EQ(fromCp932("\x80x\x82\xa0\x82"), "\uFFFDx\u3042\uFFFD");
    // The backslash and tilde are included because some Shift_JIS tables turn them into a yen sign
    // and an overline, which would damage paths.
    EXPECT_EQ(fromCp932(toCp932("経験値 両 ％ \\ ~")), "経験値 両 ％ \\ ~");
}

// A final line break adds no empty line, but a second one does: "a\nb\r\n\r\n" gives a, b and an
// empty line. A last line without a break still counts, an empty file has no lines, and a lone CR
// stays inside its line.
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
        // Aborts on failure because value() is read next.
        ASSERT_TRUE(lines.ok()) << c.bytes;
        EXPECT_EQ(lines.value(), c.lines) << c.bytes;
    }
}

TEST(TextFile, MissingFileOrFolderIsAnError) {
    test::TestFolder dir;
    auto missing = readLines(dir.file("none.ini"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, test::kNotFound);
    auto folder = readLines(dir.path());
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().number, test::kAFolder);
    EXPECT_FALSE(appendLine(dir.path(), "x").ok());
}

TEST(TextFile, AtomicWriteReplacesInOnePieceOrNotAtAll) {
    test::TestFolder dir;
    const std::string path = dir.file("MV2KConfig.ini");
    writeBytes(path, "old contents\r\n");

    // The callback runs before the old file is replaced and can stop the write. Its own error
    // comes back to the caller, the old contents stay, and the temporary file is removed.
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

    // Missing parent folders are an error; the write does not create them.
    EXPECT_FALSE(writeFileAtomic(dir.file("no/such/folder.ini"), "x").ok());
}

TEST(TextFile, AReadOnlyFileIsNotReplaced) {
    namespace fs = std::filesystem;
    test::TestFolder dir;
    const std::string path = dir.file("MV2KConfig.ini");
    writeBytes(path, "old\r\n");
    fs::permissions(fsPath(path),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // On POSIX, renaming over a file needs write permission on the folder, not on the file. The
    // write therefore has to check the target's own permissions, or the rename would replace it.
    EXPECT_FALSE(writeFileAtomic(path, "new\r\n").ok());
    EXPECT_EQ(readBytes(path), "old\r\n");
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"MV2KConfig.ini"});
}

TEST(TextFile, CopyReplacesTheTarget) {
    test::TestFolder dir;
    writeBytes(dir.file("a"), "short");
    // The target is longer than the source, so a copy that failed to truncate it would leave a
    // visible tail.
    writeBytes(dir.file("b"), "a much longer older text");
    ASSERT_TRUE(copyFile(dir.file("a"), dir.file("b")).ok());
    EXPECT_EQ(readBytes(dir.file("b")), "short");
    Status missing = copyFile(dir.file("none"), dir.file("b"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, test::kNotFound);
    // The missing source has to be noticed before the target is opened for writing, or the failed
    // copy would empty it.
    EXPECT_EQ(readBytes(dir.file("b")), "short");
}

}  // namespace
}  // namespace mv
