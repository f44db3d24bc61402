/*
 * Drives ConfigFile through its read, reset and write modes in a temporary scene and compares
 * settings, file bytes, dialogs and log. Answers are queued before the call and used up in the
 * order of the questions, so a wrong number or order of dialogs shows up as a failure. The tests
 * cover the first start, repeated starts, repairs made while reading, values taken literally, and
 * writes that fail. Many edit single lines of the default file by index, where index 0 is the
 * title line and 59 the target window. A change to the file's layout therefore reaches nearly all
 * of them.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>

#include "ConfigScene.h"
#include "ConfigTexts.h"
#include "app/DebugLog.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"
#include "support/SystemErrors.h"

namespace mv::test {
namespace {

using A = MsgAnswer;

const std::array<CaptureRect, 3> kFullScreen{
    {{53, 4, 30, 9}, {293, 552, 38, 11}, {619, 379, 74, 11}}};
// Each origin lies 3 to the right of and 22 below its full screen counterpart (53 + 3 = 56, 4 + 22
// = 26); the sizes are the same.
const std::array<CaptureRect, 3> kWindowMode{
    {{56, 26, 30, 9}, {296, 574, 38, 11}, {622, 401, 74, 11}}};

TEST(ConfigFile, FirstStartAsksTheScreenModeAndWritesTheDefaultFile) {
    ConfigScene scene;
    // Yes picks full screen and Ok confirms it. Both answers must be queued before the call, which
    // asks its questions while it runs.
    scene.questions.queue(A::Yes);
    scene.questions.queue(A::Ok);
    ConfigFile(configContextOf(scene.app), ConfigMode::Read);

    ASSERT_EQ(scene.questions.asked().size(), 2u);
    const auto& q = scene.questions.asked();
    EXPECT_EQ(q[0].text, screenQuestion("KARVU Client 2.0"));
    EXPECT_EQ(q[0].title, kScreenTitle);
    EXPECT_EQ(q[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(q[1].text, "フルスクリーンモードでよろしいですか？" + kNotice);
    EXPECT_EQ(q[1].title, kScreenTitle);
    EXPECT_EQ(q[1].buttons, MsgButtons::OkCancel);

    // Byte for byte: code page 932, CR LF, 60 lines and the empty one after them.
    EXPECT_EQ(scene.bytes(kConfigFileName), scene.defaultBytes());
    // The default record gets the program folder as its save folder, in memory as well as in the
    // file.
    EXPECT_EQ(scene.app.settings.SaveFolder, scene.app.programFolder);
    EXPECT_EQ(scene.app.settings.CaptureArea, kFullScreen);
    // The worked lines of the format, spelled out.
    const auto lines = splitCrLf(scene.text(kConfigFileName));
    // 60 lines of content, one empty line, and the empty text after the last line break.
    ASSERT_EQ(lines.size(), 62u);
    EXPECT_EQ(lines[1],
              "     53 ,      4 ,     30 ,      9 , Lvキャプチャ領域(1)、開始座標とサイズ");
    EXPECT_EQ(
        lines[18],
        "  False , 1500    , お金の時給を監視するかどうかと、お金を認識するときの待機時間(m秒)");
    EXPECT_EQ(lines[22], "0000007C00820082007C0000  , 基準パターン画像変換文字列100");
    EXPECT_EQ(lines[59], "KARVU Client 2.0     , 検索ウィンドウ名");
    EXPECT_EQ(lines[60], "");
    EXPECT_EQ(lines[61], "");
}

TEST(ConfigFile, SecondStartAsksNothingAndLeavesTheFileAlone) {
    ConfigScene scene;
    // Window mode is chosen because it differs from the default rectangles; the second start can
    // get it only from the file.
    scene.questions.queue(A::No);
    scene.questions.queue(A::Ok);
    ConfigFile(configContextOf(scene.app), ConfigMode::Read);
    const std::string written = scene.bytes(kConfigFileName);
    // Push the file's time into the past so that any rewrite would show.
    const auto past =
        std::filesystem::last_write_time(scene.path(kConfigFileName)) - std::chrono::hours(1);
    std::filesystem::last_write_time(scene.path(kConfigFileName), past);

    App second;
    second.programFolder = scene.app.programFolder;
    // The second program shares the ports, so a question it asked would land in the same list and
    // raise the count below.
    second.ports = scene.app.ports;
    second.AppTitle = kTestTitle;
    ConfigFile(configContextOf(second), ConfigMode::Read);

    // Still the two questions of the first start.
    EXPECT_EQ(scene.questions.asked().size(), 2u);
    EXPECT_EQ(scene.bytes(kConfigFileName), written);
    // Equal bytes alone would not reveal a rewrite with the same content; the unchanged time does.
    EXPECT_EQ(std::filesystem::last_write_time(scene.path(kConfigFileName)), past);
    EXPECT_FALSE(std::filesystem::exists(scene.path(kConfigBackupName)));
    EXPECT_FALSE(std::filesystem::exists(scene.path("debug.txt")));
    EXPECT_EQ(second.settings.CaptureArea, kWindowMode);
    EXPECT_EQ(second.settings.SaveFolder, scene.app.programFolder);
}

TEST(ConfigFile, ScreenModeAnswersPickTheRectangles) {
    struct Case {
        A first, confirm;
        bool fullScreen;
        std::string confirmText;
    };
    // Cancel at the confirmation does not ask again but takes the other mode: Yes then Cancel
    // gives window mode, No then Cancel full screen.
    const Case cases[] = {
        {A::Yes, A::Ok, true, "フルスクリーンモードでよろしいですか？"},
        {A::Yes, A::Cancel, false, "フルスクリーンモードでよろしいですか？"},
        {A::No, A::Ok, false, "ウィンドウモードでよろしいですか？"},
        {A::No, A::Cancel, true, "ウィンドウモードでよろしいですか？"},
    };
    for (const Case& c : cases) {
        ConfigScene scene;
        // A rectangle that belongs to neither mode, so the comparison fails if the reset leaves
        // this area alone.
        scene.app.settings.CaptureArea[1] = {1, 2, 3, 4};
        scene.questions.queue(c.first);
        scene.questions.queue(c.confirm);
        ConfigFile(configContextOf(scene.app), ConfigMode::Reset);
        EXPECT_EQ(scene.app.settings.CaptureArea, c.fullScreen ? kFullScreen : kWindowMode)
            << int(c.first) << "/" << int(c.confirm);
        ASSERT_EQ(scene.questions.asked().size(), 2u);
        EXPECT_EQ(scene.questions.asked()[1].text, c.confirmText + kNotice);
        // What was chosen is what the file holds.
        auto back = readConfigQuiet(scene.app.programFolder);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->CaptureArea, scene.app.settings.CaptureArea);
    }
}

TEST(ConfigFile, ResetRestoresDefaultsButKeepsTheTarget) {
    ConfigScene scene;
    Settings& s = scene.app.settings;
    // The changes below reach from general settings to recognition values, and the target is the
    // one that has to survive.
    s.TargetWindowName = "Another Game";
    s.AutoStart = false;
    s.SaveFile = "x";
    s.StartUpPath[1] = "/usr/bin/true";
    s.MoneyWait = 3;
    s.BinarizeMask[0] = 7;
    s.ReferencePattern[10][1] = "FFFF";
    scene.questions.queue(A::Yes);
    scene.questions.queue(A::Ok);
    ConfigFile(configContextOf(scene.app), ConfigMode::Reset);

    // Built from a default record, so any other field that kept its old value makes the comparison
    // fail.
    Settings expected;
    expected.TargetWindowName = "Another Game";
    expected.SaveFolder = scene.app.programFolder;
    EXPECT_EQ(s, expected);
    // The question already names the kept target, not the default one.
    EXPECT_EQ(scene.questions.asked()[0].text, screenQuestion("Another Game"));
    auto lines = splitCrLf(scene.text(kConfigFileName));
    EXPECT_EQ(lines[59], "Another Game     , 検索ウィンドウ名");
}

TEST(ConfigFile, TargetNameOnTheLastLine) {
    struct Case {
        std::string lastLine;
        bool asks;
        A answer;
        std::string target;  // afterwards
    };
    // A name of four characters is ignored and the default stays, while one of five is offered to
    // the user. Length counts in characters, not bytes, after the comma and the outer blanks are
    // cut off. The name equal to the default raises no question, but the same name in lower case
    // does, so the comparison respects case.
    const Case cases[] = {
        {"KARV     , 検索ウィンドウ名", false, A::Yes, "KARVU Client 2.0"},
        {"KARVU Client 2.0", false, A::Yes, "KARVU Client 2.0"},
        {"karvu client 2.0 , x", true, A::No, "KARVU Client 2.0"},
        {"Other Game     , 検索ウィンドウ名", true, A::Yes, "Other Game"},
        {"   ゲーム窓口   ", true, A::Yes, "ゲーム窓口"},  // five characters, ten bytes
        {"Game, X", false, A::Yes, "KARVU Client 2.0"},    // cut at the comma: four characters
    };
    for (const Case& c : cases) {
        ConfigScene scene;
        auto lines = scene.defaultLines();
        lines[59] = c.lastLine;
        const std::string file = toCp932(joinCrLf(lines));
        writeBytes(scene.path(kConfigFileName), file);
        // Queued for each case; where no question is expected the answer simply stays unused.
        scene.questions.queue(c.answer);
        ConfigFile(configContextOf(scene.app), ConfigMode::Read);

        SCOPED_TRACE(c.lastLine);
        EXPECT_EQ(scene.app.settings.TargetWindowName, c.target);
        if (!c.asks) {
            EXPECT_TRUE(scene.questions.asked().empty());
            // An ignored name stays in the file as it was typed: falling back to the default does
            // not trigger a rewrite.
            EXPECT_EQ(scene.bytes(kConfigFileName), file);
            continue;
        }
        ASSERT_EQ(scene.questions.asked().size(), 1u);
        const auto& q = scene.questions.asked()[0];
        EXPECT_EQ(q.title, "ターゲット変更選択");
        EXPECT_EQ(q.buttons, MsgButtons::YesNo);
        if (c.answer == A::Yes) {
            EXPECT_EQ(q.text, targetQuestion(c.target));
            auto expected = lines;
            // An accepted name is written back in the standard form, with blanks and label, even
            // where the line had neither. The other 59 lines must stay as they were.
            expected[59] = c.target + "     , 検索ウィンドウ名";
            EXPECT_EQ(scene.text(kConfigFileName), joinCrLf(expected));
            EXPECT_NE(scene.debugLog().find(" Target Change : " + c.target + "\r\n"),
                      std::string::npos);
        } else {
            // With No the program runs with the default target and the file keeps the other name,
            // so the next start will meet it again.
            EXPECT_EQ(scene.bytes(kConfigFileName), file);
        }
    }
}

TEST(ConfigFile, MissingSaveFolderBecomesTheProgramFolder) {
    // An empty folder is handled like one that does not exist.
    for (const char* folder : {"/nonexistent/mirvalto/logs", ""}) {
        ConfigScene scene;
        auto lines = scene.defaultLines();
        lines[7] = std::string(folder) + " , 明細 , 時給ファイル保存場所";
        scene.writeText(kConfigFileName, joinCrLf(lines));
        ConfigFile(configContextOf(scene.app), ConfigMode::Read);

        ASSERT_EQ(scene.questions.asked().size(), 1u);
        EXPECT_EQ(scene.questions.asked()[0].text, kFolderRepaired);
        EXPECT_EQ(scene.questions.asked()[0].title, kReadTitle);
        EXPECT_EQ(scene.questions.asked()[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(scene.app.settings.SaveFolder, scene.app.programFolder);
        // The file name stands on the same line as the folder and must survive the repair.
        EXPECT_EQ(scene.app.settings.SaveFile, "明細");
        lines[7] = scene.app.programFolder + " , 明細 , 時給ファイル保存場所";
        // The repair is saved at once and changes only this line.
        EXPECT_EQ(scene.text(kConfigFileName), joinCrLf(lines));
    }
}

TEST(ConfigFile, ValuesAreTakenAsTheyStand) {
    ConfigScene scene;
    auto lines = scene.defaultLines();
    // Out-of-range values, other spellings of Booleans, any run of leading blanks, a quote.
    lines[1] = "                    1,2,3,4,x";
    lines[4] = "TRUE,";
    // Zero is taken as it is: reading does not apply a range to the interval.
    lines[5] = "   0 , label";
    lines[6] = "9,";
    // Quotes have no special meaning and become part of the name.
    lines[7] = scene.app.programFolder + " , \"明細\" , label";
    // A number in a Boolean's place counts as True unless it is zero, so -3 turns the CSV setting
    // on.
    lines[8] = "    -3 , label";
    lines[9] = "false,";
    // 00 is zero and thus False. The path loses its outer blanks but keeps the one inside.
    lines[12] = "  00 ,  /opt/a b/c  , label";
    // A sign and leading zeros are accepted, and 007 is the decimal 7.
    lines[19] = "1,+250,007,label";
    // The second number is the lowest value a 32-bit int can hold, so it must be parsed without a
    // detour through its positive form.
    lines[20] = "  300 ,    -2147483648 , label";
    lines[22] = "   abc   ,label";
    scene.writeText(kConfigFileName, joinCrLf(lines));
    ConfigFile(configContextOf(scene.app), ConfigMode::Read);

    EXPECT_TRUE(scene.questions.asked().empty());
    const Settings& s = scene.app.settings;
    EXPECT_EQ(s.CaptureArea[0], (CaptureRect{1, 2, 3, 4}));
    EXPECT_TRUE(s.AutoStart);
    EXPECT_EQ(s.CaptureInterval, 0);
    EXPECT_EQ(s.BeepBeep, 9);
    EXPECT_EQ(s.SaveFile, "\"明細\"");
    EXPECT_TRUE(s.SaveCsv);
    EXPECT_FALSE(s.SaveDistance);
    EXPECT_FALSE(s.StartUp[0]);
    EXPECT_EQ(s.StartUpPath[0], "/opt/a b/c");
    EXPECT_TRUE(s.Graph);
    EXPECT_EQ(s.GraphTimeScale, 250);
    EXPECT_EQ(s.GraphAveNum, 7);
    EXPECT_EQ(s.BinarizeThreshold[0], 300);
    EXPECT_EQ(s.BinarizeMask[0], -2147483648);
    EXPECT_EQ(s.ReferencePattern[0][0], "abc");
}

TEST(ConfigFile, WriteCarriesEveryFieldBackToTheReader) {
    ConfigScene scene;
    Settings& s = scene.app.settings;
    // The folder has to exist, otherwise reading would treat it as missing and the round trip
    // could not be compared.
    s.SaveFolder = scene.app.programFolder;
    s.CaptureArea[2] = {1200, 1000, 200, 100};
    s.AutoStart = false;
    s.CaptureInterval = 1440;
    s.BeepBeep = 5;
    // A blank inside the name and characters outside ASCII both have to survive the conversion to
    // code page 932 and back.
    s.SaveFile = "給与 明細";
    s.SaveCsv = true;
    s.SaveDistance = false;
    s.Lag = 100;
    s.StartDelay = 300;
    s.StartUp = {true, false};
    s.StartUpPath = {"/usr/bin/xterm", "/opt/ツール/run"};
    s.StartUpDelay = 0;
    s.DoHLCheckExec = true;
    s.DoHLInterval = 2000;
    s.SaveFormat = ".jpg70";
    s.Gesture = true;
    s.GestureTime = 1000;
    s.MoneyScan = true;
    s.MoneyWait = 10000;
    s.Graph = false;
    s.GraphTimeScale = 250;
    s.GraphAveNum = 2;
    s.BinarizeThreshold = {1, 2, 3};
    // Negative masks go through the file with their sign.
    s.BinarizeMask = {-1, -1, 129};
    s.PatternSize[1] = {12, 34};
    s.ReferencePattern[10][2] = "0123456789ABCDEF0123";
    ConfigFile(configContextOf(scene.app), ConfigMode::Write);

    EXPECT_TRUE(scene.questions.asked().empty());
    auto back = readConfigQuiet(scene.app.programFolder);
    ASSERT_TRUE(back);
    // Compares the entire record, so a field that the writer or the reader skips shows up here
    // once its value above differs from the default.
    EXPECT_EQ(*back, s);
    const auto lines = splitCrLf(scene.text(kConfigFileName));
    ASSERT_EQ(lines.size(), 62u);
    EXPECT_EQ(lines[0], kTestTitle);
    EXPECT_EQ(
        lines[12],
        "   True , /usr/bin/xterm ,       アプリケーション1を自動起動させるかと、そのファイルパス");
    // 10000 is followed by five blanks where the default line has four after 1500: the text after
    // the number is not aligned to a fixed column.
    EXPECT_EQ(
        lines[18],
        "   True , 10000     , お金の時給を監視するかどうかと、お金を認識するときの待機時間(m秒)");
}

TEST(ConfigFile, FailedWriteKeepsTheOldFileAndTheSettings) {
    ConfigScene scene;
    scene.questions.queue(A::Yes);
    scene.questions.queue(A::Ok);
    ConfigFile(configContextOf(scene.app), ConfigMode::Read);
    const std::string before = scene.bytes(kConfigFileName);

    scene.app.settings.CaptureInterval = 42;
    bool reached = false;
    // The last argument is a hook that runs before the new text takes the old file's place; an
    // error returned from it aborts the save.
    ConfigFile(configContextOf(scene.app), ConfigMode::Write, [&]() -> Status {
        // The new text is complete on disk at this point; the process "dies" here.
        reached = true;
        return Error{28, "No space left on device"};
    });

    // Without this check the test would also pass if the save had failed before reaching the hook.
    EXPECT_TRUE(reached);
    EXPECT_EQ(scene.bytes(kConfigFileName), before);
    // A failed save does not roll back memory: the program goes on with 42 while the file keeps
    // the former value.
    EXPECT_EQ(scene.app.settings.CaptureInterval, 42);
    // Two questions came from the first start; the third is the failure message.
    ASSERT_EQ(scene.questions.asked().size(), 3u);
    EXPECT_EQ(scene.questions.asked()[2].text, "設定をファイルに保存できませんでした。");
    EXPECT_EQ(scene.questions.asked()[2].title, "設定ファイル書き込み");
    EXPECT_EQ(scene.questions.asked()[2].buttons, MsgButtons::Ok);
    EXPECT_NE(
        scene.debugLog().find(" Error Trap : ConfigFile 2 : CODE28  No space left on device\r\n"),
        std::string::npos);
    // Only the file, its log: no temporary file left behind.
    EXPECT_EQ(names(scene.app.programFolder),
              (std::vector<std::string>{kConfigFileName, "debug.txt"}));
}

// A configuration the user made read-only stays as it is, although its folder would let it be
// replaced: the save fails with the write failure's message.
TEST(ConfigFile, ReadOnlyFileIsLeftAloneWithTheWriteFailureMessage) {
    namespace fs = std::filesystem;
    ConfigScene scene;
    scene.questions.queue(A::Yes);
    scene.questions.queue(A::Ok);
    ConfigFile(configContextOf(scene.app), ConfigMode::Read);
    const std::string before = scene.bytes(kConfigFileName);
    // Takes the write permission from everyone, the owner included, while the folder itself stays
    // writable.
    fs::permissions(scene.path(kConfigFileName),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    scene.app.settings.CaptureInterval = 42;
    ConfigFile(configContextOf(scene.app), ConfigMode::Write);
    // The write must be refused because of the file's own permissions, since replacing it through
    // the folder would succeed.
    EXPECT_EQ(scene.bytes(kConfigFileName), before);
    ASSERT_EQ(scene.questions.asked().size(), 3u);
    EXPECT_EQ(scene.questions.asked()[2].text, "設定をファイルに保存できませんでした。");
    // The match ends after the code and two blanks, so it does not depend on how the system words
    // the error.
    EXPECT_NE(scene.debugLog().find(" Error Trap : ConfigFile 2 : CODE" +
                                    std::to_string(test::kAccessDenied) + "  "),
              std::string::npos)
        << scene.debugLog();
}

}  // namespace
}  // namespace mv::test
