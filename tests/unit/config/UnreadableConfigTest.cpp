/*
 * Puts files that cannot be read in place of the configuration, runs a read with the answers
 * queued beforehand, and checks what is left: the questions asked, the backup, the new file, the
 * settings in memory and the log. Answers are used up in the order they were queued, so each queue
 * has to match the sequence of questions. The last test feeds in a folder of sample files and
 * checks only that file and memory agree afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "AsWritten.h"
#include "ConfigScene.h"
#include "ConfigTexts.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"

namespace mv::test {
namespace {

using A = MsgAnswer;

// The search goes on one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The save folder is the one field that differs from a plain default record, because a reset
// points it at the program folder.
Settings defaultsFor(const ConfigScene& scene) {
    Settings s;
    s.SaveFolder = scene.app.programFolder;
    return s;
}

// Every unreadable file takes the same road: the message, a backup of the file as it was, one
// error-trap line, the defaults with the screen-mode questions and a fresh file.
TEST(UnreadableConfig, EndsInDefaultsAndAFreshFile) {
    struct Case {
        std::string name;
        std::function<std::string(const ConfigScene&)> file;  // code page 932 bytes
        bool asksTarget = false;
    };
    // Returns a function instead of the bytes, because the default file contains the program
    // folder of a scene that is created only later, in the loop. The edit is captured by value
    // since it is called after this lambda has returned.
    auto edited = [](std::function<void(std::vector<std::string>&, const ConfigScene&)> edit) {
        return [edit](const ConfigScene& scene) {
            auto lines = scene.defaultLines();
            edit(lines, scene);
            return toCp932(joinCrLf(lines));
        };
    };
    const Case cases[] = {
        {"a word on line 5, after other values were read", edited([](auto& l, auto&) {
             l[1] = "1,2,3,4, label";
             l[4] = "    Maybe ,          自動開始フラグ";
         })},
        {"cut after line 40", edited([](auto& l, auto&) { l.resize(40); })},
        {"cut inside line 59", edited([](auto& l, auto&) {
             l.resize(59);
             l[58] = "0000";
         })},
        {"no last line", edited([](auto& l, auto&) { l.resize(59); })},
        {"an integer that is not a whole number", edited([](auto& l, auto&) { l[5] = "6 min ,"; })},
        {"an empty integer field", edited([](auto& l, auto&) { l[10] = ","; })},
        {"an integer beyond 32 bits", edited([](auto& l, auto&) { l[5] = "2147483648,"; })},
        {"a comma in the save folder: later fields shift",
         edited([](auto& l, const ConfigScene& s) {
             // The comma splits the folder into two fields, so everything behind it moves on by
             // one. This is the case in which a target question comes before the message.
             l[7] = s.app.programFolder + "/a,b , 給与明細 , 時給ファイル保存場所";
         }),
         true},
        {"an empty file", [](const ConfigScene&) { return std::string(); }},
        {"binary garbage",
         [](const ConfigScene&) {
             // 37 is odd, so each run of 256 steps yields every byte value once, starting 11, 48,
             // 85; the 4096 bytes hold sixteen such runs.
             std::string bytes;
             for (int i = 0; i < 4096; ++i)
                 bytes += char((i * 37 + 11) % 256);
             return bytes;
         }},
        {"invalid code page 932 bytes in a Boolean",
         [](const ConfigScene& scene) {
             auto lines = scene.defaultLines();
             lines[8] = "@";
             std::string bytes = toCp932(joinCrLf(lines));
             bytes.replace(bytes.find('@'), 1, "\x81\xff\xfd, x");
             return bytes;
         }},
        {"a very long line",
         edited([](auto& l, auto&) { l[6] = std::string(1 << 20, '7') + ","; })},
        {"a whole file followed by more than a mebibyte",
         [](const ConfigScene& scene) { return scene.defaultBytes() + std::string(1 << 20, ' '); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigScene scene;
        // Kept in memory because the read replaces the file, and the backup is compared with these
        // bytes.
        const std::string bad = c.file(scene);
        writeBytes(scene.path(kConfigFileName), bad);
        if (c.asksTarget)
            scene.questions.queue(A::No);
        scene.questions.queue(A::Ok);
        // Yes chooses full-screen mode, the mode for which the scene's default file is written.
        // With No the comparison of the new file below would not hold.
        scene.questions.queue(A::Yes);
        scene.questions.queue(A::Ok);
        ConfigFile(configContextOf(scene.app), ConfigMode::Read);

        const auto asked = scene.questionTexts();
        ASSERT_EQ(asked.size(), c.asksTarget ? 4u : 3u);
        // Index of the unreadable-file message: a target question, if there is one, takes place 0
        // and moves the others up by one.
        const std::size_t m = c.asksTarget ? 1 : 0;
        EXPECT_EQ(asked[m], kUnreadable);
        EXPECT_EQ(scene.questions.asked()[m].title, kReadTitle);
        EXPECT_EQ(scene.questions.asked()[m].buttons, MsgButtons::Ok);
        // The default target is named even after another one was refused, so the refused name has
        // not been taken over.
        EXPECT_EQ(asked[m + 1], screenQuestion("KARVU Client 2.0"));
        EXPECT_EQ(scene.questions.unexpected(), 0);

        EXPECT_EQ(scene.bytes(kConfigBackupName), bad);
        EXPECT_EQ(scene.bytes(kConfigFileName), scene.defaultBytes());
        EXPECT_EQ(scene.app.settings, defaultsFor(scene));
        const std::string log = scene.debugLog();
        EXPECT_EQ(count(log, " Error Trap : ConfigFile : CODE"), 1) << log;
        // Together with the count above, this means that the trap line is the only line in the
        // log.
        EXPECT_EQ(count(log, "\r\n"), 1) << log;
        EXPECT_LT(log.size(), 300u);  // a huge field is cut short in the log
    }
}

TEST(UnreadableConfig, ATargetAcceptedBeforeTheFailureStands) {
    ConfigScene scene;
    auto lines = scene.defaultLines();
    lines[4] = "yes ,";
    lines[59] = "Other Game     , 検索ウィンドウ名";
    scene.writeText(kConfigFileName, joinCrLf(lines));
    for (A a : {A::Yes, A::Ok, A::Yes, A::Ok})
        scene.questions.queue(a);
    ConfigFile(configContextOf(scene.app), ConfigMode::Read);

    EXPECT_EQ(scene.questionTexts()[0], targetQuestion("Other Game"));
    EXPECT_EQ(scene.questionTexts()[2], screenQuestion("Other Game"));
    EXPECT_EQ(scene.app.settings.TargetWindowName, "Other Game");
    auto expected = scene.defaultLines();
    expected[59] = "Other Game     , 検索ウィンドウ名";
    EXPECT_EQ(scene.text(kConfigFileName), joinCrLf(expected));
}

// A folder has nothing to back up: none is promised or made, and the folder stays.
TEST(UnreadableConfig, AFolderInPlaceOfTheFile) {
    ConfigScene scene;
    std::filesystem::create_directory(scene.path(kConfigFileName));
    // The No chooses windowed mode, and the fourth answer closes the message that the file could
    // not be saved.
    for (A a : {A::Ok, A::No, A::Ok, A::Ok})
        scene.questions.queue(a);
    // A value unlike the default, to show that the settings in memory are reset even though no
    // file can be written.
    scene.app.settings.Lag = 55;
    ConfigFile(configContextOf(scene.app), ConfigMode::Read);

    const auto asked = scene.questionTexts();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0], kUnreadableImport);
    EXPECT_FALSE(std::filesystem::exists(scene.path(kConfigBackupName)));
    EXPECT_EQ(asked[3], "設定をファイルに保存できませんでした。");
    Settings expected = defaultsFor(scene);
    // These areas belong to the windowed mode chosen above; after a Yes the areas keep their
    // defaults.
    expected.CaptureArea = {{{56, 26, 30, 9}, {296, 574, 38, 11}, {622, 401, 74, 11}}};
    EXPECT_EQ(scene.app.settings, expected);
    EXPECT_TRUE(std::filesystem::is_directory(scene.path(kConfigFileName)));
    const std::string log = scene.debugLog();
    EXPECT_EQ(count(log, " Error Trap : ConfigFile : CODE"), 1) << log;
    EXPECT_EQ(count(log, " Error Trap : ConfigFile 2 : CODE"), 1) << log;
}

// Files kept from fuzzing and from hand-made oddities: whatever they hold, the read ends with a
// configuration file that reads back quietly into exactly the settings in memory.
TEST(UnreadableConfig, CorpusEndsInAConsistentState) {
    const std::filesystem::path corpus = MV_TEST_DATA "/config/corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        ConfigScene scene;
        // The read may replace the file, so it works on a copy and the corpus stays unchanged.
        std::filesystem::copy_file(entry.path(), scene.path(kConfigFileName));
        ConfigFile(configContextOf(scene.app),
                   ConfigMode::Read);  // every question gets its most cautious answer
        auto back = readConfigQuiet(scene.app.programFolder);
        ASSERT_TRUE(back);
        // A target refused with No stays in the file, and the quiet reader takes it from there.
        back->TargetWindowName = scene.app.settings.TargetWindowName;
        EXPECT_EQ(asWritten(*back), asWritten(scene.app.settings));
    }
    // Without this check an empty corpus folder would let the test pass with nothing tested.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace mv::test
