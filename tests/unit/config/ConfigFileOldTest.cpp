/*
 * Checks how a configuration in the old format is taken over when no current one exists. Each
 * scene writes an old file, queues the user's answers in the order the questions will come, and
 * starts a read. A successful import is followed by the screen mode question and stored in the
 * current format; a refused or failed one ends in a reset to defaults. In each of these cases the
 * old file has to keep its bytes. The importer is also called directly, to check its result and
 * its log without the dialogs around it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ConfigScene.h"
#include "ConfigTexts.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"

namespace mv::test {
namespace {

using A = MsgAnswer;

// Lines 2 to 20 of ours, with general settings that differ from the defaults everywhere.
std::vector<std::string> oldLines(const ConfigScene& scene) {
    // There is no title line on top, so index n here matches index n + 1 in a current file: the
    // Boolean at index 3 stands at index 4 there. The save folder is the scene's own because a
    // folder that does not exist would bring up one more question.
    return {
        "     10 ,     20 ,     30 ,     40 , Lvキャプチャ領域(1)、開始座標とサイズ",
        "     11 ,     21 ,     31 ,     41 , Expキャプチャ領域(2)、開始座標とサイズ",
        "     12 ,     22 ,     32 ,     42 , マネーキャプチャ領域(3)、開始座標とサイズ",
        "  False ,          自動開始フラグ",
        "     30 ,          キャプチャインターバル(分)",
        "      3 ,          キャプチャ時に音を鳴らす",
        scene.app.programFolder + " , 古い明細 , 時給ファイル保存場所",
        "   True ,          時給ファイルをCSVで保存する",
        "  False ,          時給記録ファイルを一ヶ月追記する",
        "     20 ,          ラグキャンセル時間(ｍ秒)",
        "     45 ,          起動時にKARVU起動確認遅延時間(秒)",
        "   True , /usr/bin/xclock ,       アプリケーション1を自動起動させるかと、そのファイルパス",
        "  False , /usr/bin/xeyes ,       アプリケーション2を自動起動させるかと、そのファイルパス",
        "     25 ,          アプリケーション2を自動起動させる遅延時間(秒)",
        "   True ,    700 ,          "
        "撮影チェックを実行するかどうかと、撮影チェックインターバル(m秒)",
        "   .bmp ,          画像ファイルの保存拡張子",
        "   True ,    250 ,          "
        "マウスボタンジェスチャを監視するかどうかと、ジェスチャ入力待ち時間(m秒)",
        "   True , 900 , お金の時給を監視するかどうかと、お金を認識するときの待機時間(m秒)",
        "  False ,     50 ,      5 , "
        "グラフを表示するかどうかと、グラフ時間軸データ数、グラフの平均化データ数",
    };
}

// The record expected after a full import: the values of oldLines, except for the capture areas,
// and defaults for whatever the old format does not carry. Change the two functions together.
Settings imported(const ConfigScene& scene) {
    Settings s;
    s.AutoStart = false;
    s.CaptureInterval = 30;
    s.BeepBeep = 3;
    s.SaveFolder = scene.app.programFolder;
    s.SaveFile = "古い明細";
    s.SaveCsv = true;
    s.SaveDistance = false;
    s.Lag = 20;
    s.StartDelay = 45;
    s.StartUp = {true, false};
    s.StartUpPath = {"/usr/bin/xclock", "/usr/bin/xeyes"};
    s.StartUpDelay = 25;
    s.DoHLCheckExec = true;
    s.DoHLInterval = 700;
    s.SaveFormat = ".bmp";
    s.Gesture = true;
    s.GestureTime = 250;
    s.MoneyScan = true;
    s.MoneyWait = 900;
    s.Graph = false;
    s.GraphTimeScale = 50;
    s.GraphAveNum = 5;
    // The screen-mode step replaces the old rectangles: window mode here.
    s.CaptureArea = {{{56, 26, 30, 9}, {296, 574, 38, 11}, {622, 401, 74, 11}}};
    return s;
}

TEST(ConfigFileOld, ImportsTheGeneralSettingsThenAsksTheScreenMode) {
    for (bool extraLines : {false, true}) {
        SCOPED_TRACE(extraLines ? "with lines after the 19th" : "19 lines");
        ConfigScene scene;
        auto lines = oldLines(scene);
        if (extraLines)
            lines.insert(lines.end(), {"garbage, , ,", "     53 ,", "True"});
        lines.push_back("");
        scene.writeText(kOldConfigFileName, joinCrLf(lines));
        const std::string old = scene.bytes(kOldConfigFileName);
        // Recognition values in memory that the import must not keep.
        scene.app.settings.BinarizeThreshold[2] = 1;
        scene.app.settings.ReferencePattern[3][1] = "00";
        // Yes accepts the import, No declines full screen, Ok confirms window mode.
        for (A a : {A::Yes, A::No, A::Ok})
            scene.questions.queue(a);
        ConfigFile(configContextOf(scene.app), ConfigMode::Read);

        const auto asked = scene.questionTexts();
        ASSERT_EQ(asked.size(), 3u);
        EXPECT_EQ(asked[0], kImportQuestion);
        EXPECT_EQ(scene.questions.asked()[0].title, kReadTitle);
        EXPECT_EQ(scene.questions.asked()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(asked[1], screenQuestion("KARVU Client 2.0"));
        // Comparing the whole record also shows that the threshold and the pattern planted above
        // went back to their defaults.
        EXPECT_EQ(scene.app.settings, imported(scene));
        auto back = readConfigQuiet(scene.app.programFolder);
        ASSERT_TRUE(back);
        // The file on disk must hold the same record as memory, so the next start needs no import.
        EXPECT_EQ(*back, imported(scene));
        EXPECT_EQ(scene.bytes(kOldConfigFileName), old);
        // A clean import logs nothing; the log file is not even created.
        EXPECT_FALSE(std::filesystem::exists(scene.path("debug.txt")));
    }
}

TEST(ConfigFileOld, ShortFileFailsAndTheReadResets) {
    ConfigScene scene;
    auto lines = oldLines(scene);
    // Cuts the file after the folder, CSV and append lines, so the values before the cut parse
    // well and the end comes too early.
    lines.resize(10);
    lines.push_back("");
    scene.writeText(kOldConfigFileName, joinCrLf(lines));
    const std::string old = scene.bytes(kOldConfigFileName);
    // Yes accepts the import, Ok closes the failure message, Yes and Ok choose full screen for the
    // reset that follows.
    for (A a : {A::Yes, A::Ok, A::Yes, A::Ok})
        scene.questions.queue(a);
    ConfigFile(configContextOf(scene.app), ConfigMode::Read);

    const auto asked = scene.questionTexts();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[1], kUnreadableImport);
    EXPECT_EQ(scene.questions.asked()[1].title, kReadTitle);
    EXPECT_EQ(asked[2], screenQuestion("KARVU Client 2.0"));
    // The values read before the cut leave no trace: the file written is the plain default one.
    EXPECT_EQ(scene.bytes(kConfigFileName), scene.defaultBytes());
    EXPECT_EQ(scene.bytes(kOldConfigFileName), old);
    EXPECT_FALSE(std::filesystem::exists(scene.path(kConfigBackupName)));
    const auto log = splitCrLf(scene.debugLog());
    // One entry only; the second element is the empty text after its line break.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find(" Error Trap : ConfigFileOld : CODE62  "), std::string::npos) << log[0];
}

TEST(ConfigFileOld, DirectCalls) {
    ConfigScene scene;
    // Missing: -1 without a word.
    EXPECT_EQ(ConfigFileOld(configContextOf(scene.app), scene.path(kOldConfigFileName)), -1);
    EXPECT_FALSE(std::filesystem::exists(scene.path("debug.txt")));

    // A Boolean with other text: the values before it are in, the result is -1.
    auto lines = oldLines(scene);
    lines[3] = "  Maybe ,          自動開始フラグ";
    scene.writeText(kOldConfigFileName, joinCrLf(lines));
    EXPECT_EQ(ConfigFileOld(configContextOf(scene.app), scene.path(kOldConfigFileName)), -1);
    // The third area precedes the bad Boolean and keeps its imported value, so a caller that gets
    // -1 has to expect settings that are partly overwritten.
    EXPECT_EQ(scene.app.settings.CaptureArea[2], (CaptureRect{12, 22, 32, 42}));
    EXPECT_EQ(scene.app.settings.GraphAveNum, 5);
    // The code differs from that of the file that ends too early, so the log tells the two
    // failures apart.
    EXPECT_NE(scene.debugLog().find(" Error Trap : ConfigFileOld : CODE13  "), std::string::npos);
}

TEST(ConfigFileOld, RefusedImportResets) {
    ConfigScene scene;
    scene.writeText(kOldConfigFileName, joinCrLf(oldLines(scene)));
    const std::string old = scene.bytes(kOldConfigFileName);
    // No refuses the import; Yes and Ok then answer the reset's screen mode questions.
    for (A a : {A::No, A::Yes, A::Ok})
        scene.questions.queue(a);
    ConfigFile(configContextOf(scene.app), ConfigMode::Read);
    // One question fewer than after a failed import, because a refusal brings up no error message.
    EXPECT_EQ(scene.questionTexts().size(), 3u);
    EXPECT_EQ(scene.bytes(kConfigFileName), scene.defaultBytes());
    EXPECT_EQ(scene.bytes(kOldConfigFileName), old);
}

}  // namespace
}  // namespace mv::test
