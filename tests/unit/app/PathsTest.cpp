/*
 * Checks file existence, path joining and the creation of nested folders. MakeFolder runs on a
 * real temporary folder, while makeFolderWith gets a separator and a pair of callbacks, so drive
 * and network paths can be tested on any platform. The callbacks answer whether a level exists and
 * create it, and the tests compare the order of the creations.
 */
#include "app/Paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <vector>

#include "support/SystemErrors.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

TEST(Paths, FileExistsForFilesAndFolders) {
    test::TestFolder dir;
    test::writeBytes(dir.file("f"), "x");
    EXPECT_TRUE(FileExists(dir.file("f")));
    EXPECT_TRUE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.file("g")));
    EXPECT_FALSE(FileExists(""));
    EXPECT_EQ(joinPath("/a", "debug.txt"), "/a/debug.txt");
    // A separator is added only where the folder does not already end in one.
    EXPECT_EQ(joinPath("/a/", "debug.txt"), "/a/debug.txt");
}

TEST(Paths, MakeFolderCreatesEveryMissingLevel) {
    test::TestFolder dir;
    ASSERT_TRUE(MakeFolder(dir.file("save/log")).ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("save/log")));
    // The level "save" exists from the call above and must not count as an error; the trailing
    // slash adds no extra level.
    ASSERT_TRUE(MakeFolder(dir.file("save/ss/")).ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("save/ss")));

    test::writeBytes(dir.file("file"), "x");
    Status blocked = MakeFolder(dir.file("file/log"));
    ASSERT_FALSE(blocked.ok());
    EXPECT_EQ(blocked.error().number, test::kNotAFolder);
}

// A backslash file system in memory that records what was created.
struct FakeFolders {
    // Folders are listed with a trailing backslash, the form in which makeFolderWith asks for
    // them. An entry without it would not match.
    std::set<std::string> present;
    std::vector<std::string> created;
    // The callbacks capture this, so the object has to outlive the FolderOps it returns.
    FolderOps ops() {
        return {[this](const std::string& p) { return present.count(p) > 0; },
                [this](const std::string& p) -> Status {
                    created.push_back(p);
                    present.insert(p);
                    return {};
                }};
    }
};

// For network paths, server and share together form the root, which is not created. If the share
// is absent, or the path names only a server, nothing is made and the status is still ok, so ok
// does not prove that the folder exists. Extra leading backslashes shrink to two.
TEST(Paths, MakeFolderOnWindowsAndNetworkPaths) {
    struct Case {
        const char* path;
        std::set<std::string> present;
        std::vector<std::string> created;
    } cases[] = {
        {"C:\\a\\b", {"C:\\"}, {"C:\\a\\", "C:\\a\\b\\"}},
        {"C:\\a\\b\\", {"C:\\", "C:\\a\\"}, {"C:\\a\\b\\"}},
        {"\\\\server\\share\\ss\\x",
         {"\\\\server\\share\\"},
         {"\\\\server\\share\\ss\\", "\\\\server\\share\\ss\\x\\"}},
        {"\\\\\\\\server\\share\\log", {"\\\\server\\share\\"}, {"\\\\server\\share\\log\\"}},
        {"\\\\server\\missing\\log", {}, {}},
        {"\\\\server", {}, {}},
    };
    for (const Case& c : cases) {
        FakeFolders fs{c.present, {}};
        EXPECT_TRUE(makeFolderWith(c.path, '\\', fs.ops()).ok()) << c.path;
        EXPECT_EQ(fs.created, c.created) << c.path;
    }
}

TEST(Paths, MakeFolderStopsAtTheFirstLevelThatFails) {
    std::vector<std::string> tried;
    FolderOps ops{[](const std::string&) { return false; },
                  [&](const std::string& p) -> Status {
                      tried.push_back(p);
                      return p == "C:\\a\\" ? Status(Error{13, "denied"}) : Status();
                  }};
    Status s = makeFolderWith("C:\\a\\b", '\\', ops);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().number, 13);
    EXPECT_EQ(tried, (std::vector<std::string>{"C:\\", "C:\\a\\"}));
}

}  // namespace
}  // namespace mv
