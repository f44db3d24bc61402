/*
 * Checks how argument words become an action, an error text and a home folder, and which folder is
 * chosen by default. The folders and files that --home is tried on are made in a TestFolder,
 * because the parser looks at the disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Paths.h"
#include "platform/FileSystem.h"
#include "commands/CommandLine.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

using Action = CommandLine::Action;

// The folder in the system's own form, as --home hands it on.
std::string native(const std::string& utf8) {
    // make_preferred turns the separators into the system's own, backslashes on Windows. u8string
    // holds char8_t, so its bytes are copied into a plain string.
    const std::u8string text = fsPath(utf8).make_preferred().u8string();
    return {text.begin(), text.end()};
}

TEST(CommandLine, ReadsItsWordsAndRefusesWhatItDoesNotKnow) {
    test::TestFolder folder;
    test::writeBytes(folder.file("file"), "x");
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string errorPart;
    };
    // A request for the version is answered even though an unknown word follows it. The two error
    // texts about the path tell a missing folder from a file of that name.
    const Case cases[] = {
        {{}, Action::Run, ""},
        {{"-h"}, Action::Help, ""},
        {{"--version", "--bogus"}, Action::Version, ""},
        {{"--bogus"}, Action::BadArguments, "unknown argument --bogus"},
        {{"--home"}, Action::BadArguments, "--home needs the program's folder"},
        {{"--home", ""}, Action::BadArguments, "--home needs the program's folder"},
        {{"--home", folder.file("missing")}, Action::BadArguments, "does not exist"},
        {{"--home", folder.file("file")}, Action::BadArguments, "is not a folder"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.args);
        EXPECT_NE(line.error.find(c.errorPart), std::string::npos) << line.error;
        EXPECT_EQ(line.home, std::nullopt);
    }
}

// A folder with Japanese names and trailing separators comes back whole, in the system's form.
TEST(CommandLine, TheHomeFolderKeepsItsNameAndLosesTrailingSeparators) {
    test::TestFolder folder;
    const std::string home = folder.file("ゲーム記録");
    // The folder has to exist first, because --home refuses a missing one.
    ASSERT_EQ(files::createFolder(home), 0);
    for (const std::string& given : {home, home + "/", home + "//", home + "/./"}) {
        const CommandLine line = parseCommandLine({"--home", given});
        ASSERT_EQ(line.action, Action::Run) << line.error;
        EXPECT_EQ(line.home, native(home)) << given;
    }
}

TEST(CommandLine, TheDefaultFolderIsTheProgramsOwnWhereItCanBeWritten) {
    test::TestFolder folder;
    const std::string data = folder.file("data");
    // The program's own folder is returned just as given, while the data folder comes back in the
    // system's form without its trailing separator. data is never created here, so it need not
    // exist to be chosen.
    EXPECT_EQ(defaultProgramFolder("/opt/mirvalto", true, data), "/opt/mirvalto");
    EXPECT_EQ(defaultProgramFolder("/opt/mirvalto", false, data + "/"), native(data));
    EXPECT_EQ(defaultProgramFolder("/opt/mirvalto", false, ""), "/opt/mirvalto");
}

}  // namespace
}  // namespace mv
