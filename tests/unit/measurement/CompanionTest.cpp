/*
 * Checks how companion programs, documents, web addresses and help pages are opened around the
 * start of a measurement. A scenario stands in for the clock, the shell and the message boxes: a
 * test creates files in its folder, triggers the opening, then examines the recorded shell calls,
 * boxes and debug entries. Programs are started directly and other targets go to the desktop's
 * opener, and the two differ in how a failure is treated. With both companions switched on,
 * starting runs them one after the other with waits between, and logging begins after that.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Scenario.h"
#include "tools/ExecuteFile.h"
#include "tools/HelpDocuments.h"

namespace mv {
namespace {

using test::Scenario;

// A program is named .exe, which is what Windows goes by; elsewhere its permissions tell.
std::string makeFile(const std::string& path, bool executable) {
    // The content is the same for both kinds of file, so the kind has to be told from the name or
    // the permissions.
    test::writeBytes(path, "#!/bin/sh\n");
    if (executable) {
        std::filesystem::permissions(fsPath(path), std::filesystem::perms::owner_all);
    }
    return path;
}

TEST(Companion, SecondStartsStartUpDelayAndHalfASecondAfterTheFirst) {
    Scenario run;
    Settings& s = run.app.settings;
    s.StartUp = {true, true};
    // Slot 0 is an executable and slot 1 a plain text file, so one run covers both ways of
    // opening.
    s.StartUpPath = {makeFile(run.folder.file("first.exe"), true),
                     makeFile(run.folder.file("b.txt"), false)};
    const std::uint32_t t0 = run.clock.counterMs();
    run.start();
    const auto& calls = run.shell.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].program) << "an executable file is started directly";
    EXPECT_EQ(calls[0].target, s.StartUpPath[0]);
    EXPECT_EQ(calls[0].counterMs, t0);
    EXPECT_FALSE(calls[1].program) << "a document goes to the desktop's opener";
    // 15,000 ms of delay plus the 500 ms wait after the first file. The tolerance of 5 ms leaves
    // room for small steps of the clock.
    EXPECT_NEAR(calls[1].counterMs - calls[0].counterMs, 15500, 5);
    // The pointer is switched on and off again once for each of the two files, and must end
    // switched off.
    EXPECT_EQ(run.host.pointer, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(run.debugHas("Execution File Start ･･･  " + s.StartUpPath[0]));
    EXPECT_TRUE(run.debugHas("Execution File Finish "));
    EXPECT_TRUE(run.measurement.logging());
}

// With the first slot off there is nothing to wait for, so the second file starts at the very
// counter value at which the run began.
TEST(Companion, OnlyTheSecondStartsAtOnce) {
    Scenario run;
    run.app.settings.StartUp = {false, true};
    run.app.settings.StartUpPath[1] = makeFile(run.folder.file("second.exe"), true);
    const std::uint32_t t0 = run.clock.counterMs();
    run.start();
    ASSERT_EQ(run.shell.calls().size(), 1u);
    EXPECT_EQ(run.shell.calls()[0].counterMs, t0);
}

TEST(Companion, ClosingDuringTheDelayStartsNothingMore) {
    Scenario run;
    run.app.settings.StartUp = {true, true};
    run.app.settings.StartUpPath = {makeFile(run.folder.file("a.exe"), true),
                                    makeFile(run.folder.file("b.exe"), true)};
    // Second 5 lies inside the wait between the files, which ends at 15.5 s, so this runs while
    // start has not yet returned.
    run.at(5, [&] { run.app.Closing = true; });
    run.start();
    EXPECT_EQ(run.shell.calls().size(), 1u);
    // The first file was already started and stays so, but logging, the timer and even the header
    // line of the log must not follow.
    EXPECT_FALSE(run.measurement.logging());
    EXPECT_FALSE(run.timer->enabled());
    EXPECT_TRUE(run.log.text().empty());
}

TEST(Companion, MissingFileShowsTheBoxAndLoggingStarts) {
    Scenario run;
    run.app.settings.StartUp = {true, false};
    // The path is set but no file is made there. The box names the file without its folder, while
    // the debug entry has the full path.
    run.app.settings.StartUpPath[0] = run.folder.file("ReadMeK.txt");
    run.start();
    ASSERT_EQ(run.questions.asked().size(), 1u);
    EXPECT_EQ(run.questions.asked()[0].text, "ReadMeK.txtファイルが見つかりません。");
    EXPECT_EQ(run.questions.asked()[0].title, "実行エラー");
    EXPECT_EQ(run.questions.asked()[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(run.debugHas("Execution File Not Find  " + run.folder.file("ReadMeK.txt")));
    EXPECT_TRUE(run.shell.calls().empty());
    EXPECT_TRUE(run.measurement.logging());
}

TEST(Companion, AStartThatFailsIsNotReported) {
    Scenario run;
    // Makes the shell report failure for every start. The file itself exists, so this is not the
    // case of a missing file.
    run.shell.setAnswer(false);
    const std::string program = makeFile(run.folder.file("broken.exe"), true);
    const std::uint64_t t0 = run.clock.now();
    ExecuteFile(run.app, program, 500);
    EXPECT_EQ(run.shell.calls().size(), 1u);
    EXPECT_TRUE(run.questions.asked().empty());
    // The wait is kept after a failed start too, so whatever follows is timed as after a good one.
    EXPECT_NEAR(static_cast<double>(run.clock.now() - t0), 500, 2) << "it still waits";
    EXPECT_TRUE(run.debugHas("Execution File Finish "));
}

TEST(Companion, ADocumentThatTheOpenerCannotOpenIsReported) {
    Scenario run;
    run.shell.setAnswer(false);
    const std::string document = makeFile(run.folder.file("使用方法K.html"), false);
    ExecuteFile(run.app, document, 500);
    ExecuteUrl(run.app, "https://example.org/mirvalto", 500);
    // One box for the document and one for the address. The same answer from the shell stays
    // silent for a program.
    ASSERT_EQ(run.questions.asked().size(), 2u);
    // What opening takes is the system's own: a registered application on Windows, the
    // desktop's opener and an application elsewhere.
#ifdef _WIN32
    const std::string needs = "開くには、文書を開くアプリケーション(ブラウザなど)が必要です。";
#else
    const std::string needs =
        "開くには xdg-open (xdg-utils パッケージ) と、文書を開くアプリケーション(ブラウザなど)が"
        "必要です。";
#endif
    // This box gives the full path, unlike the one for a missing file, then a line break and what
    // the system needs for opening.
    EXPECT_EQ(run.questions.asked()[0].text, document + "を開けませんでした。\r\n" + needs);
    EXPECT_EQ(run.questions.asked()[0].title, "実行エラー");
    EXPECT_TRUE(run.questions.asked()[1].text.starts_with(
        "https://example.org/mirvaltoを開けませんでした。"));
    EXPECT_TRUE(run.debugHas("Execution Opener Failed  " + document));
}

TEST(Companion, WebAddresses) {
    Scenario run;
    ExecuteUrl(run.app, "https://example.org/mirvalto", 500);
    ASSERT_EQ(run.shell.calls().size(), 1u);
    EXPECT_FALSE(run.shell.calls()[0].program);
    EXPECT_TRUE(run.debugHas("Execution Url Start ･･･  https://example.org/mirvalto"));
    EXPECT_TRUE(run.debugHas("Execution Url Finish "));
    // An empty address gets a message about the site, but its debug entry is the one used for
    // missing files.
    ExecuteUrl(run.app, "", 500);
    ASSERT_EQ(run.questions.asked().size(), 1u);
    EXPECT_EQ(run.questions.asked()[0].text, "サイトが見つかりません。");
    EXPECT_TRUE(run.debugHas("Execution File Not Find  "));
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

TEST(HelpDocuments, OpenFromTheProgramFolderOrSayWhichIsMissing) {
    test::Scenario run;
    // Just this one document is created. The two others opened below are missing from the folder.
    test::writeBytes(run.folder.file("使用方法K.html"), "help");
    showHelpDocument(run.app, HelpDocument::HowToUse);
    ASSERT_EQ(run.shell.calls().size(), 1u);
    EXPECT_FALSE(run.shell.calls()[0].program);
    EXPECT_EQ(run.shell.calls()[0].target, run.folder.file("使用方法K.html"));
    EXPECT_TRUE(run.debugHas("Click : Show How To Use "));

    showHelpDocument(run.app, HelpDocument::ReadMe);
    // Still the one call from before: a missing document must not reach the shell.
    EXPECT_EQ(run.shell.calls().size(), 1u);
    ASSERT_EQ(run.questions.asked().size(), 1u);
    EXPECT_EQ(run.questions.asked()[0].text, "ReadMeK.txtファイルが見つかりません。");
    EXPECT_EQ(run.questions.asked()[0].title, "実行エラー");
    const std::vector<std::string> entries = run.debugEntries();
    ASSERT_GE(entries.size(), 2u);
    // The click is logged before the file is looked for, so the entry stays even when nothing can
    // be opened.
    EXPECT_EQ(entries[entries.size() - 2], "Click : Show Read Me ");
    EXPECT_EQ(entries.back(), "Execution File Not Find  " + run.folder.file("ReadMeK.txt"));

    showHelpDocument(run.app, HelpDocument::QuickReference);
    EXPECT_EQ(run.questions.asked().back().text,
              "とりあえず始めよう.htmlファイルが見つかりません。");
    EXPECT_TRUE(run.debugHas("Click : Show Quick Reference "));
}

TEST(HelpDocuments, TheFirstHelpFolderThatHoldsTheDocument) {
    test::TestFolder root;
    const std::string program = root.file("home");
    // Folder names outside ASCII, as a user's folders often are.
    const std::string bin = root.file("プログラム/bin");
    const std::string data = root.file("プログラム/share/mirvalto");
    // The third folder is derived from the executable's: next to "bin", under "share/mirvalto".
    // The order of the list is the order of the search.
    const std::vector<std::string> folders = helpFolders(program, bin);
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], program);
    EXPECT_EQ(folders[1], bin);
    EXPECT_EQ(folders[2], data);
    struct Case {
        const char* what;
        // The folders that are given a copy of the document before the search.
        std::vector<std::string> holding;
        std::string expected;
    };
    const Case cases[] = {
        {"only installed", {data}, data},
        {"beside the executable and installed", {bin, data}, bin},
        {"the user's own copy first", {program, bin, data}, program},
        {"nowhere: named in the program's folder", {}, program},
    };
    for (const Case& c : cases) {
        // Removes both trees so that no copy from the previous case can be found. Removing a
        // folder that does not exist is not an error.
        std::filesystem::remove_all(fsPath(root.file("プログラム")));
        std::filesystem::remove_all(fsPath(program));
        for (const std::string& folder : c.holding) {
            std::filesystem::create_directories(fsPath(folder));
            test::writeBytes(folder + "/使用方法K.html", "help");
        }
        // With no copy anywhere the result is still a full path, in the first folder, so that a
        // message can name it.
        const std::string path = helpDocumentPath(HelpDocument::HowToUse, folders);
        EXPECT_EQ(path, c.expected + "/使用方法K.html") << c.what;
    }
}

}  // namespace
}  // namespace mv
