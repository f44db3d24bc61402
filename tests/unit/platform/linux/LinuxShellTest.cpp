#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/TestFolder.h"
#include "platform/linux/LinuxShell.h"

namespace mv {
namespace {

using test::TestFolder;

void writeScript(const std::string& path, const std::string& body) {
    { std::ofstream(path) << "#!/bin/sh\n" << body; }
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// The started program runs on its own: wait a little for what it leaves behind.
bool appears(const std::string& path) {
    for (int i = 0; i < 1000; ++i) {
        if (std::filesystem::exists(path)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string contents(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LinuxShell, StartsAProgramDirectlyWithNoArguments) {
    TestFolder folder;
    // A name a shell would split and expand: started as it stands, it runs itself only.
    const std::string program = folder.file("a b;touch $(echo hacked) &.sh");
    // Written beside and renamed, so the test never reads it half written.
    writeScript(program,
                "echo \"$#:$0\" > \"$(dirname \"$0\")/ran.part\" && "
                "mv \"$(dirname \"$0\")/ran.part\" \"$(dirname \"$0\")/ran\"\n");
    LinuxShell shell;
    ASSERT_TRUE(shell.startProgram(program));
    ASSERT_TRUE(appears(folder.file("ran")));
    EXPECT_EQ(contents(folder.file("ran")), "0:" + program + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("hacked")));
    EXPECT_FALSE(std::filesystem::exists("hacked"));
}

TEST(LinuxShell, ProgramThatCannotStart) {
    TestFolder folder;
    LinuxShell shell;
    EXPECT_FALSE(shell.startProgram(folder.file("missing")));
    { std::ofstream(folder.file("plain")) << "not a program"; }
    EXPECT_FALSE(shell.startProgram(folder.file("plain")));
    EXPECT_FALSE(shell.startProgram(""));
}

TEST(LinuxShell, DocumentsGoToTheDesktopOpenerAsOneArgument) {
    TestFolder folder;
    writeScript(folder.file("xdg-open"),
                "printf '%s|' \"$#\" \"$@\" > \"" + folder.file("opened.part") + "\" && mv \"" +
                    folder.file("opened.part") + "\" \"" + folder.file("opened") + "\"\n");
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    ::setenv("PATH", (folder.path() + ":" + saved).c_str(), 1);
    LinuxShell shell;
    const bool opened = shell.open("/docs/使用方法K.html; rm -rf $HOME");
    ::setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(appears(folder.file("opened")));
    EXPECT_EQ(contents(folder.file("opened")), "1|/docs/使用方法K.html; rm -rf $HOME|");
}

TEST(LinuxShell, NoOpenerNoOpen) {
    TestFolder folder;
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    ::setenv("PATH", folder.path().c_str(), 1);
    LinuxShell shell;
    const bool opened = shell.open("https://example.org/");
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(opened);
}

TEST(LinuxShell, AnOpenerThatFailsIsAFailedOpen) {
    struct Case {
        const char* what;
        const char* body;
        bool opened;
    };
    const Case cases[] = {
        {"no application for the document", "exit 3\n", false},
        {"opened and done", "exit 0\n", true},
        {"still showing the document", "sleep 3\n", true},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        writeScript(folder.file("xdg-open"), c.body);
        const char* oldPath = std::getenv("PATH");
        const std::string saved = oldPath ? oldPath : "";
        ::setenv("PATH", (folder.path() + ":" + saved).c_str(), 1);
        LinuxShell shell;
        const bool opened = shell.open("/docs/ReadMeK.txt");
        ::setenv("PATH", saved.c_str(), 1);
        EXPECT_EQ(opened, c.opened) << c.what;
    }
}

}  // namespace
}  // namespace mv
