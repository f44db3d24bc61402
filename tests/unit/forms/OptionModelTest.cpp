#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "config/ConfigReader.h"
#include "forms/InputCheck.h"
#include "forms/NumberInput.h"
#include "forms/OptionHost.h"
#include "forms/OptionModel.h"
#include "forms/OptionView.h"
#include "support/RecordingOptionHost.h"
#include "support/UiFixture.h"

namespace mv {
namespace {

using K = SettingKey;
using A = MsgAnswer;

// The numeric input dialog's rules with the user's typing scripted: each text is typed and
// confirmed; a refused one is followed by a cancel. nullopt: cancelled at once.
struct TypedInput : NumberInput {
    // The box asks through the same questions object as the model, so its refusals turn up in the
    // fixture's messages() beside the model's own.
    explicit TypedInput(Questions& q) : box(q) {}
    double InputCheckBox(double min, double max, double ini, double increment,
                         const std::string& msg, const std::string& title) override {
        box.open(min, max, ini, increment, msg, title);
        // Recorded after open(), so limits and starting text are read back as the box holds them,
        // and before any typing, so an entry exists even for an opening that is cancelled.
        asked.push_back(title + ": " + msg + " " + box.lblminV() + "-" + box.lblmaxv() + " from " +
                        box.txtInput());
        // One entry is taken per opening, and front() on an empty deque is undefined, so a test
        // must script as many entries as it makes number clicks.
        const auto typed = typing.front();
        typing.pop_front();
        if (typed) {
            box.setTxtInput(*typed);
            if (box.cmdEnter() == InputCheck::Outcome::Closed)
                return box.value();
        }
        // Reached with nothing typed and also after a refused text, since a refusal leaves the box
        // open. The value returned after the cancel is one that makes the model leave the setting
        // as it was.
        box.cmdCancel();
        return box.value();
    }
    InputCheck box;
    std::deque<std::optional<std::string>> typing;
    std::vector<std::string> asked;
};

// The folder and program fields are the pickers' answers, and stay in force until a test changes
// them; nullopt, the initial state, is a cancelled picker. Both pickers log into the same list, so
// positions in it run across the two.
struct View : OptionView {
    void hideDialog() override { hidden = true; }
    std::optional<std::string> browseFolder(const std::string& guide) override {
        asked.push_back(guide);
        return folder;
    }
    std::optional<std::string> openProgram(const std::string& title,
                                           const std::string& start) override {
        asked.push_back(title + " at " + start);
        return program;
    }
    bool hidden = false;
    std::optional<std::string> folder;
    std::optional<std::string> program;
    std::vector<std::string> asked;
};

class OptionModelTest : public ::testing::Test {
  protected:
    // The model addresses every control by one integer. The index tells apart controls that share
    // a key: CaptureEx with 2 is the box for CaptureArea[2].ex.
    int control(K key, int index = 0) const { return optionControlIndex(key, index); }
    const OptionModel::ControlState& state(K key, int index = 0) const {
        return model.state(control(key, index));
    }
    // Creates the file as well as naming it, because a companion path is accepted or dropped
    // according to whether the file exists.
    std::string file(const std::string& name) const {
        const std::string path = run.folder + "/" + name;
        test::writeBytes(path, "#!/bin/sh\n");
        return path;
    }
    // Covers every question since the fixture was built, not just the latest, so a second check
    // within a test must expect the earlier messages too.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& a : run.questions.asked())
            out.push_back(a.title + ": " + a.text);
        return out;
    }

    // Members are built in this order and destroyed in reverse. numbers refers to run, and model
    // refers to run, host, numbers and view, so model has to come after all four.
    test::FakeRun run;
    test::RecordingOptionHost host;
    TypedInput numbers{run.questions};
    View view;
    OptionModel model{run.app, host, numbers, view};
    Settings& s = run.app.settings;
};

// Entry 0 names a missing file and entry 1 an existing one, so a single refresh shows both
// outcomes: a message with the switch cleared, and a switch left on. The one queued Ok answers
// that message.
TEST_F(OptionModelTest, FirstShowingRunsTheHandlersOfWhatIsOn) {
    s.Graph = true;
    s.StartUp[0] = true;
    s.StartUpPath[0] = run.folder + "/deleted.exe";
    s.StartUp[1] = true;
    s.StartUpPath[1] = file("tool.sh");
    s.BeepBeep = 3;
    s.Gesture = true;
    s.SaveCsv = true;
    s.CaptureArea[2].ex = 77;
    run.questions.queue(A::Ok);
    model.refresh();

    // The order counts here: gesture first, then the graph's buffer, then the width.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"gesture load", "new graph buffer", "width 800"}));
    EXPECT_EQ(messages(),
              std::vector<std::string>{"ファイルパスエラー: アプリケーションが見つかりません"});
    // The setting itself is cleared, not just its check box, so a later save would not bring the
    // missing program back.
    EXPECT_FALSE(s.StartUp[0]);
    EXPECT_FALSE(state(K::StartUp, 0).checked);
    EXPECT_TRUE(s.StartUp[1]);
    EXPECT_TRUE(state(K::StartUp, 1).checked);
    // The chosen sound plays as its option becomes selected.
    EXPECT_EQ(run.sound.played(), (std::vector<RecordingSound::Played>{{false, 2000, 75}}));
    EXPECT_EQ(state(K::BeepBeep).selected, 3);
    EXPECT_EQ(state(K::SaveFormat).selected, 1);  // ".png"
    EXPECT_EQ(state(K::CaptureEx, 2).text, "77");
    EXPECT_EQ(state(K::CaptureInterval).text, "6");
    EXPECT_EQ(state(K::SaveFolder).text, run.folder);
    EXPECT_EQ(state(K::StartUpPath, 1).text, s.StartUpPath[1]);
    EXPECT_EQ(model.lblSaveCsv(), ".CSV");
    EXPECT_EQ(model.lblSaveFile_u(), "＋ ［開始年月］月");

    // A refresh that changes nothing runs no handler.
    host.calls.clear();
    run.sound.clear();
    model.refresh();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(run.sound.played().empty());
    EXPECT_EQ(run.questions.asked().size(), 1u);

    // A setting changed elsewhere shows, and its handler runs, at the next refresh.
    s.Gesture = false;
    s.SaveFormat = ".gif";  // no option matches: none is selected
    model.refresh();
    EXPECT_EQ(host.calls, std::vector<std::string>{"gesture unload"});
    EXPECT_EQ(state(K::SaveFormat).selected, -1);
}

// With a buffer already present and the graph on, refresh has nothing to create, and a width of
// 750 is left alone instead of being set to 800.
TEST_F(OptionModelTest, AWideWindowKeepsItsWidthWhenTheGraphShows) {
    host.width = 750;
    host.buffer = true;
    model.refresh();
    EXPECT_TRUE(host.calls.empty());
}

// Switching off drops the buffer and narrows the window to 600; switching on must then create a
// fresh buffer and widen to 800. The first refresh adds no calls because buffer and width already
// suit a shown graph.
TEST_F(OptionModelTest, GraphOffThenOnGivesANewBufferAndTheWidths) {
    host.buffer = true;
    host.width = 800;
    model.refresh();
    model.checkClick(control(K::Graph), false);
    EXPECT_FALSE(s.Graph);
    model.checkClick(control(K::Graph), true);
    EXPECT_TRUE(s.Graph);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"graph buffer dropped", "width 600",
                                                    "new graph buffer", "width 800"}));
}

TEST_F(OptionModelTest, CheckBoxesSetTheirSettingsAndTheirSideEffects) {
    model.refresh();
    model.checkClick(control(K::SaveCsv), true);
    EXPECT_EQ(model.lblSaveCsv(), ".CSV");
    // SaveDistance switches the file name suffix shown in the label: on gives year and month, as
    // the first test sees, and off gives year, month, day, hour and minute.
    model.checkClick(control(K::SaveDistance), false);
    EXPECT_EQ(model.lblSaveFile_u(), "＋ ［開始年月日時分］");
    model.refresh();  // reopening shows the same
    EXPECT_EQ(model.lblSaveCsv(), ".CSV");
    EXPECT_TRUE(state(K::SaveCsv).checked);
    model.checkClick(control(K::SaveCsv), false);
    EXPECT_EQ(model.lblSaveCsv(), ".TXT");
    model.refresh();
    EXPECT_EQ(model.lblSaveCsv(), ".TXT");
    EXPECT_FALSE(s.SaveCsv);

    host.calls.clear();
    model.checkClick(runControlIndex(RunValue::DebugMode), true);
    EXPECT_TRUE(run.app.DebugMode);
    model.checkClick(control(K::Gesture), true);
    model.checkClick(control(K::Gesture), false);
    model.checkClick(control(K::MoneyScan), true);
    model.checkClick(control(K::AutoStart), false);
    // MoneyScan and AutoStart were clicked as well but add nothing to the list: those two change
    // their settings without calling the host.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"debug on", "gesture load", "gesture unload"}));
    EXPECT_TRUE(run.logged("Change DebugMode ･･･ End "));
    EXPECT_TRUE(s.MoneyScan);
    EXPECT_FALSE(s.AutoStart);

    model.optionClick(control(K::SaveFormat), 2);
    EXPECT_EQ(s.SaveFormat, ".jpg90");
    model.optionClick(control(K::BeepBeep), 0);  // "無" plays nothing
    EXPECT_EQ(s.BeepBeep, 0);
    EXPECT_TRUE(run.sound.played().empty());
}

// The click stores the setting at once, but the host hears of it from cmdEnd(), after the main
// window is shown.
TEST_F(OptionModelTest, TheWatchFollowsItsCheckBoxOnlyAtReturn) {
    model.refresh();
    host.calls.clear();
    model.checkClick(control(K::DoHLCheckExec), true);
    EXPECT_TRUE(s.DoHLCheckExec);
    EXPECT_TRUE(host.calls.empty());
    model.cmdEnd();
    EXPECT_TRUE(view.hidden);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"main window shown", "watch applied"}));
}

TEST_F(OptionModelTest, NumbersComeFromTheNumericInput) {
    model.refresh();
    // Six entries for the six clicks below, in order: 1440 is accepted at the upper limit, 1441 is
    // refused, nullopt cancels, 6.5 and 7.5 test rounding, and 19999 tests the cancel value.
    numbers.typing = {"1440", "1441", std::nullopt, "6.5", "7.5", "19999"};
    const int interval = control(K::CaptureInterval);
    model.numberClick(interval);
    EXPECT_EQ(s.CaptureInterval, 1440);
    EXPECT_EQ(numbers.asked[0], "設定値入力: キャプチャー周期を入力してください 1-1440 from 6");
    EXPECT_EQ(state(K::CaptureInterval).text, "6");  // until the dialog is active again
    model.refresh();
    EXPECT_EQ(state(K::CaptureInterval).text, "1440");
    model.numberClick(interval);  // refused, then cancelled
    EXPECT_EQ(messages(), std::vector<std::string>{"入力エラー: 入力上限を超えています"});
    model.numberClick(interval);
    EXPECT_EQ(s.CaptureInterval, 1440);

    model.numberClick(control(K::CaptureEx, 1));
    // Halves round to the even neighbour: 6.5 becomes 6 here and 7.5 becomes 8 below. Rounding
    // halves upward would give 7 and 8.
    EXPECT_EQ(s.CaptureArea[1].ex, 6);
    EXPECT_EQ(numbers.asked.back(),
              "設定値入力: キャプチャーサイズX値を入力してください 4-200 from 38");
    model.numberClick(control(K::CaptureEx, 1));
    EXPECT_EQ(s.CaptureArea[1].ex, 8);
    model.numberClick(control(K::MoneyWait));  // 19999 is within its bounds, and still a cancel
    EXPECT_EQ(s.MoneyWait, 1500);
}

// An empty text and a bare drive are stored without a message. A folder that does not exist gives
// one message and puts the program folder into the setting, while the box keeps the typed text, so
// box and setting differ until the next refresh.
TEST_F(OptionModelTest, TypedSaveFolder) {
    model.refresh();
    const int folder = control(K::SaveFolder);
    const struct {
        std::string typed;
        bool refused;
    } cases[] = {
        {"C:", false},
        {"", false},
        {run.folder + "/no such folder", true},
        {run.folder, false},
    };
    for (const auto& c : cases) {
        model.textChange(folder, c.typed);
        model.textLostFocus(folder);
        EXPECT_EQ(s.SaveFolder, c.refused ? run.app.programFolder : c.typed) << c.typed;
        EXPECT_EQ(state(K::SaveFolder).text, c.typed);  // kept until the next refresh
    }
    EXPECT_EQ(messages(), std::vector<std::string>{"アクセスエラー: フォルダ名が不正です。"});
    model.textChange(control(K::SaveFile), "日報");
    // The change alone stores nothing for this box; the text reaches the setting when the focus
    // leaves.
    EXPECT_EQ(s.SaveFile, "給与明細");
    model.textLostFocus(control(K::SaveFile));
    EXPECT_EQ(s.SaveFile, "日報");
}

// "," separates the configuration file's fields: a text with one would come back as other
// lines, so no box, picker or paste may bring one in.
TEST_F(OptionModelTest, ACommaIsRefusedInEveryTextBoxAndPicker) {
    const std::string tool = file("tool");
    s.StartUpPath[1] = tool;
    model.refresh();
    const std::string refusal = "入力チェック: 「,」は使えません。";
    // The first element spells out std::pair because the element type is deduced from it; the bare
    // braces that follow then convert to that type.
    for (const auto& [key, index] : {std::pair{K::SaveFolder, 0},
                                     {K::SaveFile, 0},
                                     {K::StartUpPath, 0},
                                     {K::StartUpPath, 1}}) {
        const std::string before = state(key, index).text;
        for (const char* typed : {",", "a,b", "給与明細,"}) {
            model.textChange(control(key, index), typed);
            model.textLostFocus(control(key, index));
            // A comma puts the previous text back into the box, unlike a missing folder, whose
            // text stays.
            EXPECT_EQ(state(key, index).text, before) << typed;
        }
    }
    // Four boxes times three texts gives 12, so a change followed by a lost focus asks once, not
    // twice. The two pickers below bring the total to 14.
    EXPECT_EQ(messages(), std::vector<std::string>(12, refusal));
    EXPECT_EQ(s.SaveFolder, run.folder);
    EXPECT_EQ(s.SaveFile, "給与明細");
    EXPECT_EQ(s.StartUpPath[0], "");
    EXPECT_EQ(s.StartUpPath[1], tool);

    // The folder has to exist: a missing one is ignored without a message, and the comma check
    // would go untested. The program below is created for the same reason.
    std::filesystem::create_directory(fsPath(run.folder + "/a,b"));
    view.folder = run.folder + "/a,b";
    model.cmdSaveFolder();
    view.program = file("a,b");
    model.cmdStartUp(0);
    EXPECT_EQ(s.SaveFolder, run.folder);
    EXPECT_EQ(s.StartUpPath[0], "");
    EXPECT_EQ(messages(), std::vector<std::string>(14, refusal));
}

TEST_F(OptionModelTest, TypingACompanionPathThatNamesNoFileSwitchesItOff) {
    const std::string tool = file("tool");
    s.StartUp[0] = true;
    s.StartUpPath[0] = tool;
    model.refresh();
    const int box = control(K::StartUpPath, 0);
    // Cutting the last character turns a path ending in "tool" into one ending in "too", which
    // names no file. The switch goes off and the stored path is emptied, with no message, whereas
    // refresh() does report a missing file.
    model.textChange(box, tool.substr(0, tool.size() - 1));
    EXPECT_FALSE(s.StartUp[0]);
    EXPECT_FALSE(state(K::StartUp, 0).checked);
    EXPECT_EQ(s.StartUpPath[0], "");
    model.textChange(box, tool);  // later changes store the text again
    EXPECT_EQ(s.StartUpPath[0], tool);
    // Completing the path does not switch the companion back on; that takes a click on its check
    // box.
    EXPECT_FALSE(s.StartUp[0]);
    EXPECT_TRUE(run.questions.asked().empty());
}

TEST_F(OptionModelTest, Pickers) {
    model.refresh();
    view.folder = run.folder + "/gone";  // a chosen folder that does not exist is ignored
    model.cmdSaveFolder();
    EXPECT_EQ(s.SaveFolder, run.folder);
    std::filesystem::create_directory(fsPath(run.folder + "/logs"));
    view.folder = run.folder + "/logs";
    model.cmdSaveFolder();
    EXPECT_EQ(s.SaveFolder, run.folder + "/logs");
    EXPECT_EQ(state(K::SaveFolder).text, run.folder + "/logs");
    EXPECT_EQ(view.asked[0], OptionModel::kFolderGuide);

    model.cmdStartUp(1);  // cancelled
    EXPECT_EQ(s.StartUpPath[1], "");
    const std::string tool = file("tool");
    view.program = tool;
    model.cmdStartUp(1);
    EXPECT_EQ(s.StartUpPath[1], tool);
    EXPECT_EQ(state(K::StartUpPath, 1).text, tool);
    model.cmdStartUp(1);
    // Entries 0 and 1 are the folder pickers and 2 the cancelled program picker. Entry 3 was asked
    // while the path was still empty, so it starts at run.folder, not at the save folder just
    // changed to logs; entry 4 starts at the stored path. The title counts from one, so index 1
    // shows 2.
    EXPECT_EQ(view.asked[3], "アプリケーション選択2 at " + run.folder);
    EXPECT_EQ(view.asked[4], "アプリケーション選択2 at " + tool);
}

TEST_F(OptionModelTest, InitialiseLoadAndSave) {
    run.app.AppTitle = "Mirvalto Test Title";  // as the default file holds it
    s.CaptureInterval = 30;
    model.refresh();
    model.cmdSave();
    const std::string path = run.folder + "/" + kConfigFileName;
    const std::string saved = test::readBytes(path);
    ASSERT_FALSE(saved.empty());

    run.questions.queue(A::No);
    model.cmdInit();  // No changes nothing
    EXPECT_EQ(s.CaptureInterval, 30);
    EXPECT_EQ(test::readBytes(path), saved);

    // Changed in memory alone, so getting 30 back proves that cmdLoad() reads the file.
    s.CaptureInterval = 45;
    model.cmdLoad();
    EXPECT_EQ(s.CaptureInterval, 30);
    EXPECT_EQ(state(K::CaptureInterval).text, "30");

    // Answers are used in the order queued: confirm the reset, choose full screen, then
    // acknowledge the last message, whose title is checked below.
    run.questions.queue(A::Yes);
    run.questions.queue(A::Yes);  // full screen
    run.questions.queue(A::Ok);
    model.cmdInit();
    EXPECT_EQ(run.questions.asked().back().title, "検査領域追従選択");
    EXPECT_EQ(run.questions.unexpected(), 0);
    EXPECT_EQ(s.CaptureInterval, 6);
    EXPECT_EQ(state(K::CaptureInterval).text, "6");
    std::string golden = test::readBytes(MV_TEST_DATA "/config/default-fullscreen.ini");
    const std::string mark = "@PROGRAM_FOLDER@";
    // Replaces the first mark only. If the golden file lacked it, find() would give npos and
    // replace() would throw std::out_of_range.
    golden.replace(golden.find(mark), mark.size(), run.folder);
    // Initialising also writes the file, byte for byte the default one, with no separate
    // cmdSave().
    EXPECT_EQ(test::readBytes(path), golden);
    for (const char* line : {"Click : Setting Save ", "Saving ConfigFile ･･･ End ",
                             "Click : Setting Initialize ", "Click : Setting Load ",
                             "Loading ConfigFile ･･･ End ", "Initializing ConfigFile ･･･ End "})
        EXPECT_TRUE(run.logged(line)) << line;
}

// Our own settings of Mirvalto.ini: shown, changed in memory, and written, read back and reset
// with the configuration file.
TEST_F(OptionModelTest, OurOwnSettingsGoWithTheConfigurationFile) {
    ExtendedSettings& x = run.app.extended;
    const int line = runControlIndex(RunValue::StatusLine);
    const int window = runControlIndex(RunValue::StatusWindowMinutes);
    const int today = runControlIndex(RunValue::StatusToday);
    const int overlay = runControlIndex(RunValue::Overlay);
    const int corner = runControlIndex(RunValue::OverlayCorner);
    const int opacity = runControlIndex(RunValue::OverlayOpacity);
    const int notify = runControlIndex(RunValue::LevelUpNotify);
    model.refresh();
    EXPECT_TRUE(model.state(line).checked);
    EXPECT_TRUE(model.state(today).checked);
    EXPECT_FALSE(model.state(notify).checked);
    EXPECT_EQ(model.state(window).text, "60");
    EXPECT_FALSE(model.state(overlay).checked);
    EXPECT_EQ(model.state(corner).selected, 1);
    EXPECT_EQ(model.state(opacity).text, "80");
    host.calls.clear();

    model.checkClick(overlay, true);
    EXPECT_TRUE(x.Overlay);
    EXPECT_EQ(host.calls, std::vector<std::string>{"overlay applied"});
    model.optionClick(corner, 2);
    EXPECT_EQ(x.OverlayCorner, 2);
    host.calls.clear();

    model.checkClick(line, false);
    EXPECT_FALSE(x.StatusLine);
    EXPECT_EQ(host.calls, std::vector<std::string>{"debug off"}) << "the log box takes the row";
    model.checkClick(today, false);
    EXPECT_FALSE(x.StatusToday);
    model.checkClick(notify, true);
    EXPECT_TRUE(x.LevelUpNotify);
    // Three entries for each control. For the window of 10 to 1440, 1441 and 5 fall outside and 90
    // is taken; for the opacity of 30 to 100, 29 and 101 fall outside and 40 is taken. That makes
    // asked[3] the first opening for the opacity.
    numbers.typing = {"1441", "5", "90", "29", "101", "40"};
    for (int c : {window, window, window, opacity, opacity, opacity})
        model.numberClick(c);
    EXPECT_EQ(numbers.asked[0],
              "設定値入力: 直近の時給を集計する時間を\r\n分で入力してください 10-1440 from 60");
    EXPECT_EQ(x.StatusWindowMinutes, 90) << "1441 and 5 are refused";
    EXPECT_EQ(numbers.asked[3],
              "設定値入力: 重ねて表示する枠の不透明度を\r\n％で入力してください 30-100 from 80");
    EXPECT_EQ(x.OverlayOpacity, 40) << "29 and 101 are refused";

    model.cmdSave();
    const std::string path = run.folder + "/" + kExtendedSettingsFileName;
    EXPECT_EQ(test::readBytes(path),
              "StatusLine=0\r\nStatusWindowMinutes=90\r\nStatusToday=0\r\nOverlay=1\r\n"
              "OverlayCorner=2\r\nOverlayOpacity=40\r\nLevelUpNotify=1\r\n");
    // Resets the values without a refresh, so the controls still show the saved ones. Everything
    // compared after cmdLoad() must come from the file, while the overlay's check box is still on
    // and its handler has no change to act on.
    x = ExtendedSettings{};
    host.calls.clear();
    model.cmdLoad();
    EXPECT_EQ(x, (ExtendedSettings{false, 90, false, true, 2, 40, true}));
    EXPECT_FALSE(model.state(today).checked);
    EXPECT_TRUE(model.state(notify).checked);
    EXPECT_EQ(model.state(window).text, "90");
    EXPECT_TRUE(model.state(overlay).checked);
    EXPECT_EQ(model.state(corner).selected, 2);
    EXPECT_EQ(model.state(opacity).text, "40");
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "overlay applied"), 0)
        << "the loaded Overlay was already on";

    run.questions.queue(A::Yes);
    run.questions.queue(A::Yes);  // full screen
    run.questions.queue(A::Ok);
    model.cmdInit();
    EXPECT_EQ(x, ExtendedSettings{});
    EXPECT_TRUE(model.state(line).checked);
    EXPECT_TRUE(model.state(today).checked);
    EXPECT_FALSE(model.state(overlay).checked);
    EXPECT_EQ(model.state(corner).selected, 1);
    EXPECT_EQ(model.state(opacity).text, "80");
    // The calls were last cleared before cmdLoad(), which added none of these, so the single one
    // belongs to cmdInit() turning the overlay off.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "overlay applied"), 1)
        << "the overlay goes";
    EXPECT_FALSE(model.state(notify).checked);
    EXPECT_EQ(test::readBytes(path),
              "StatusLine=1\r\nStatusWindowMinutes=60\r\nStatusToday=1\r\nOverlay=0\r\n"
              "OverlayCorner=1\r\nOverlayOpacity=80\r\nLevelUpNotify=0\r\n");
}

}  // namespace
}  // namespace mv
