/*
 * Checks the debug log byte by byte: when a run starts a new file, what goes to the backup, the
 * time stamp and the encoding. Further tests cover NowText under foreign locales and ErrorTrap,
 * which gathers errors over several steps and writes one line when finished. Times come from the
 * fake clock, which stands at 2007/03/09 21:05:07 until a test advances it, so whole files can be
 * compared.
 */
#include "app/DebugLog.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

#include "support/FakeApp.h"
#include "unit/app/PreviousLogKept.h"
#include "support/TestFolder.h"
#include "app/DateTime.h"
#include "platform/FileSystem.h"

namespace mv {
namespace {

using test::readBytes;
using test::writeBytes;

TEST(DebugLog, FirstEntryOfARunMovesThePreviousLogToTheBackup) {
    test::TestFolder dir;
    test::FakeApp t(dir.path());
    const std::string log = dir.file("debug.txt");
    const std::string backup = dir.file("debugBackUp.txt");

    // No log yet: it is created and no backup is made.
    DebugLog(t.app, "Starting Program  Mirvalto", 1);
    EXPECT_EQ(readBytes(log), "2007/03/09 21:05:07 Starting Program  Mirvalto\r\n");
    EXPECT_FALSE(std::filesystem::exists(fsPath(backup)));

    // Milliseconds: 61 seconds take 21:05:07 to 21:06:08.
    t.clock.advance(61000);
    DebugLog(t.app, "second");
    DebugLog(t.app, "third", 2);  // only 1 starts a new log
    const std::string previousRun = readBytes(log);
    EXPECT_EQ(previousRun,
              "2007/03/09 21:05:07 Starting Program  Mirvalto\r\n"
              "2007/03/09 21:06:08 second\r\n"
              "2007/03/09 21:06:08 third\r\n");

    // The next run: the whole previous log replaces an older backup, the log starts afresh.
    writeBytes(backup, "an older backup that is much longer than the previous run's log ...");
    DebugLog(t.app, "Starting Program  Mirvalto", 1);
    EXPECT_EQ(readBytes(backup), previousRun);
    EXPECT_EQ(readBytes(log), "2007/03/09 21:06:08 Starting Program  Mirvalto\r\n");
}

TEST(DebugLog, APreviousLogThatCannotBeBackedUpIsKept) {
    test::TestFolder dir;
    // A folder under the backup's name stands in the way, so the log cannot be moved there.
    std::filesystem::create_directory(fsPath(dir.file("debugBackUp.txt")));
    test::expectThePreviousLogKept(dir);
}

TEST(DebugLog, AppendToAMissingLogCreatesItWithoutBackup) {
    test::TestFolder dir;
    test::FakeApp t(dir.path());
    // Even an empty text makes an entry: the stamp, its space and the line end.
    DebugLog(t.app, "");
    EXPECT_EQ(readBytes(dir.file("debug.txt")), "2007/03/09 21:05:07 \r\n");
    EXPECT_FALSE(std::filesystem::exists(fsPath(dir.file("debugBackUp.txt"))));
}

TEST(DebugLog, AMultiLineEntryHasOneTimestampAndJapaneseIsCp932) {
    test::TestFolder dir;
    test::FakeApp t(dir.path());
    DebugLog(t.app, "OperatingInformation\r\n　　Available Physical Memory", 1);
    // Each full-width space becomes the two bytes 81 40. The literal is broken after the last \x40
    // because a hex escape would take the A of Available as one more digit.
    EXPECT_EQ(readBytes(dir.file("debug.txt")),
              "2007/03/09 21:05:07 OperatingInformation\r\n"
              "\x81\x40\x81\x40"
              "Available Physical Memory\r\n");
}

TEST(DebugLog, AnUnwritableLogIsSilent) {
    test::FakeApp t("/nonexistent-folder/for/sure");
    DebugLog(t.app, "nowhere to go", 1);
    DebugLog(t.app, "nowhere to go");
    // Neither call may create the missing folders on its way.
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder"));
}

// Formats numbers and dates its own way, to show that NowText never asks a locale.
struct OddNumbers : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    // Groups of one digit: a stream using this locale would print 2007 as 2.0.0.7.
    std::string do_grouping() const override { return "\1"; }
};

TEST(NowText, SeparatorsStayWhateverTheLocaleSays) {
    // Copied into a string, since a later setlocale may overwrite the text the returned pointer
    // leads to.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    // de_DE writes dates as 09.03.2007; present wherever scripts/install-deps has run.
    bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    std::locale previousCpp = std::locale::global(std::locale(std::locale(), new OddNumbers));

    // The 999 milliseconds are dropped, not rounded up to second 04.
    VirtualClock clock(0, {2007, 3, 9, 1, 2, 3, 999});
    EXPECT_EQ(NowText(clock), "2007/03/09 01:02:03");
    EXPECT_EQ(NowText(LocalTime{2026, 12, 22, 23, 59, 59, 0}), "2026/12/22 23:59:59");

    // The C++ locale goes back first: setting a named one also sets the C locale, which the next
    // line then puts right.
    std::locale::global(previousCpp);
    std::setlocale(LC_ALL, previous.c_str());
    if (!german) {
        std::printf("note: de_DE.UTF-8 is not installed; checked under the C++ locale only\n");
    }
}

TEST(ErrorTrap, WritesOneLineWithTheLastErrorOrNothing) {
    test::TestFolder dir;
    test::FakeApp t(dir.path());

    // A trap that noted only success writes nothing, so not even the file appears.
    ErrorTrap quiet;
    quiet.note(Status());
    quiet.finish(t.app, "ConfigFile");
    EXPECT_FALSE(std::filesystem::exists(fsPath(dir.file("debug.txt"))));

    ErrorTrap trap;
    // Replaced by the next error: the line written below has code 2, not 53.
    trap.note(Error{53, "first failure"});
    trap.note(Status(Error::fromErrno(2, "cannot open /x/MV2KConfig.ini")));
    trap.note(Status());  // a later success does not clear it
    trap.finish(t.app, "ConfigFile 2");
    // The system's wording for error 2 is looked up, not spelled out, as it differs between
    // systems.
    EXPECT_EQ(readBytes(dir.file("debug.txt")),
              "2007/03/09 21:05:07 Error Trap : ConfigFile 2 : CODE2  cannot open "
              "/x/MV2KConfig.ini: " +
                  files::errorText(2) + "\r\n");
}

TEST(ErrorTrap, GuardTurnsAnExceptionIntoTheTrappedError) {
    ErrorTrap trap;
    bool after = false;
    trap.guard([] { throw std::runtime_error("bad step"); });
    // A trapped error does not stop later steps: this one still runs, and its success leaves the
    // error in place.
    trap.guard([&] { after = true; });
    EXPECT_TRUE(after);
    // ASSERT, because the lines below dereference last().
    ASSERT_TRUE(trap.tripped());
    EXPECT_EQ(*trap.last(), (Error{ErrorTrap::kExceptionNumber, "bad step"}));
    EXPECT_EQ(errorTrapText("Main", *trap.last()), "Error Trap : Main : CODE1000  bad step");
}

}  // namespace
}  // namespace mv
