/*
 * Carries a user's actions in the options dialog into the run's settings, along with what hangs on
 * them, such as the graph buffer, the gesture window, the overlay and the sound. A click on a
 * check box or an option stores the control's state and then the setting; refresh goes the other
 * way and sends just the differences through the same handlers. States and settings are thus two
 * copies that are compared, so code that replaces the settings as a whole calls refresh
 * afterwards, as cmdInit and cmdLoad do.
 */
#include "forms/OptionModel.h"

#include <cassert>

#include "run/App.h"
#include "run/CaptureBeep.h"
#include "app/DebugLog.h"
#include "app/Paths.h"
#include "app/Utf8.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"
#include "forms/NumberInput.h"
#include "forms/OptionHost.h"
#include "forms/OptionView.h"
#include "platform/Questions.h"

namespace mv {

namespace {

using K = SettingKey;

// A typed save folder this short ("C:", "", ".") is taken without a check.
constexpr int kUncheckedFolderLength = 2;

// The number a run value's number or option group shows.
template <typename Values>
auto runNumber(Values& values, RunValue value) {
    // Returns a pointer so that one lookup serves both reading and writing. Only the three run
    // values below have a number; where assert is compiled out, another one would yield
    // OverlayOpacity.
    switch (value) {
        case RunValue::StatusWindowMinutes:
            return &values.StatusWindowMinutes;
        case RunValue::OverlayCorner:
            return &values.OverlayCorner;
        default:
            assert(value == RunValue::OverlayOpacity);
            return &values.OverlayOpacity;
    }
}

}  // namespace

// The states start unticked, with no option chosen and empty texts, so the first refresh runs the
// check box handlers just for settings that are on.
OptionModel::OptionModel(App& app, OptionHost& host, NumberInput& numbers, OptionView& view)
    : m_app(app),
      m_host(host),
      m_numbers(numbers),
      m_view(view),
      m_states(optionControls().size()) {}

// For check boxes only: the default branch reads a bool through the control's field, which is null
// for a run value.
bool OptionModel::checkValue(int control) const {
    switch (optionControls()[control].run) {
        case RunValue::DebugMode:
            return m_app.DebugMode;
        case RunValue::StatusLine:
            return m_app.extended.StatusLine;
        case RunValue::StatusToday:
            return m_app.extended.StatusToday;
        case RunValue::Overlay:
            return m_app.extended.Overlay;
        case RunValue::LevelUpNotify:
            return m_app.extended.LevelUpNotify;
        default:
            return std::get<bool>(field(control).value(m_app.settings));
    }
}

int OptionModel::choiceOf(int control) const {
    const OptionControl& c = optionControls()[control];
    // Both sources become a FieldValue, so the search compares type and value alike: a SaveFormat
    // of ".png" matches the second choice and gives 1.
    const FieldValue value =
        c.field ? c.field->value(m_app.settings) : FieldValue(*runNumber(m_app.extended, c.run));
    const auto& choices = optionControls()[control].dialog.choices;
    for (std::size_t c = 0; c < choices.size(); ++c)
        if (choices[c].value == value)
            return static_cast<int>(c);
    return -1;
}

void OptionModel::refresh() {
    // A message box of a handler hands the activation back while this refresh still runs.
    if (m_refreshing)
        return;
    m_refreshing = true;
    const auto number = [this](int control) {
        m_states[control].text =
            std::to_string(std::get<int>(field(control).value(m_app.settings)));
    };
    for (int k = 0; k < kAreaCount; ++k)
        for (K key : {K::CaptureSx, K::CaptureSy, K::CaptureEx, K::CaptureEy})
            number(optionControlIndex(key, k));
    // On the first refresh a listed value goes through optionClick, which also hands the
    // configured sound to CaptureBeep.
    const int beep = optionControlIndex(K::BeepBeep);
    setChoice(beep, choiceOf(beep));
    // The check boxes come before the path texts below. If StartUp is on, its file is missing and
    // its box is still unticked, checkClick tells the user and turns StartUp off, and the path is
    // then shown and kept. With the texts first, textChange would find StartUp on and clear the
    // path without a message.
    const int checks[] = {
        optionControlIndex(K::SaveCsv),        optionControlIndex(K::SaveDistance),
        optionControlIndex(K::AutoStart),      optionControlIndex(K::StartUp, 0),
        optionControlIndex(K::StartUp, 1),     runControlIndex(RunValue::DebugMode),
        optionControlIndex(K::DoHLCheckExec),  optionControlIndex(K::Gesture),
        optionControlIndex(K::MoneyScan),      optionControlIndex(K::Graph),
        runControlIndex(RunValue::StatusLine), runControlIndex(RunValue::StatusToday),
        runControlIndex(RunValue::Overlay),    runControlIndex(RunValue::LevelUpNotify)};
    for (int c : checks)
        setCheck(c, checkValue(c));
    for (K key : {K::CaptureInterval, K::StartDelay, K::MoneyWait, K::GraphTimeScale,
                  K::GraphAveNum, K::GestureTime, K::Lag, K::DoHLInterval, K::StartUpDelay})
        number(optionControlIndex(key));
    for (RunValue v : {RunValue::StatusWindowMinutes, RunValue::OverlayOpacity})
        m_states[runControlIndex(v)].text = std::to_string(*runNumber(m_app.extended, v));
    const int corner = runControlIndex(RunValue::OverlayCorner);
    setChoice(corner, choiceOf(corner));
    for (const auto& [key, index] : {std::pair{K::SaveFolder, 0}, std::pair{K::SaveFile, 0},
                                     std::pair{K::StartUpPath, 0}, std::pair{K::StartUpPath, 1}}) {
        const int c = optionControlIndex(key, index);
        setText(c, std::get<std::string>(field(c).value(m_app.settings)));
    }
    const int format = optionControlIndex(K::SaveFormat);
    setChoice(format, choiceOf(format));
    // Needed here too, because checkClick does this only for a changed box: with SaveCsv and
    // SaveDistance both off, the first refresh would leave the two labels empty.
    showFileName();
    m_refreshing = false;
}

void OptionModel::showFileName() {
    m_saveCsv = m_app.settings.SaveCsv ? ".CSV" : ".TXT";
    m_saveFileUnit = m_app.settings.SaveDistance ? "＋ ［開始年月］月" : "＋ ［開始年月日時分］";
}

void OptionModel::setCheck(int control, bool checked) {
    if (m_states[control].checked == checked)
        return;
    checkClick(control, checked);
}

void OptionModel::checkClick(int control, bool checked) {
    // Set before the handler runs, so that a refresh started by its message box finds box and
    // setting equal and does not run it again.
    m_states[control].checked = checked;
    switch (optionControls()[control].run) {
        case RunValue::DebugMode:
            m_app.DebugMode = checked;
            m_host.DebugItemDisplay(checked);
            DebugLog(m_app, "Change DebugMode ･･･ End ");
            return;
        case RunValue::StatusLine:
            // Shown or hidden, the log box gives up or takes back the line's row.
            if (m_app.extended.StatusLine != checked) {
                m_app.extended.StatusLine = checked;
                m_host.DebugItemDisplay(m_app.DebugMode);
            }
            return;
        case RunValue::StatusToday:
            m_app.extended.StatusToday = checked;  // the line shows it from its next update
            return;
        case RunValue::Overlay:
            m_app.extended.Overlay = checked;
            m_host.applyOverlaySettings();
            return;
        case RunValue::LevelUpNotify:
            m_app.extended.LevelUpNotify = checked;  // from the watch's next series
            return;
        default:
            break;
    }
    const SettingsField& f = field(control);
    f.assign(m_app.settings, checked);
    Settings& s = m_app.settings;
    switch (f.key) {
        case K::SaveCsv:
        case K::SaveDistance:
            showFileName();
            break;
        case K::Graph:
            if (!checked) {
                m_host.dropGraphBuffer();
                m_host.setMainWindowWidth(kWidthWithoutGraph);
            } else {
                // An existing buffer is kept, since a new one would start without samples. The
                // width changes only below kNarrowestWithGraph: 650 becomes 800, while 750 stays.
                if (!m_host.hasGraphBuffer())
                    m_host.createGraphBuffer();
                if (m_host.mainWindowWidth() < kNarrowestWithGraph)
                    m_host.setMainWindowWidth(kWidthWithGraph);
            }
            break;
        case K::Gesture:
            if (checked)
                m_host.loadGestureWindow();
            else
                m_host.unloadGestureWindow();
            break;
        case K::StartUp:
            // The tick stored above is taken back in the state and in the setting. If only the
            // state were reset, the next refresh would see a difference and show the message
            // again.
            if (checked && !FileExists(s.StartUpPath[f.index])) {
                m_app.ports.questions->ask("アプリケーションが見つかりません", "ファイルパスエラー",
                                           MsgButtons::Ok);
                m_states[control].checked = false;
                s.StartUp[f.index] = false;
            }
            break;
        default:
            break;  // AutoStart, MoneyScan, DoHLCheckExec: the watch timer follows at "戻 る"
    }
}

void OptionModel::setChoice(int control, int choice) {
    if (m_states[control].selected == choice)
        return;
    // A negative choice only clears the group: optionClick uses the choice as an index, and the
    // setting keeps its unlisted value.
    if (choice < 0) {
        m_states[control].selected = choice;
        return;
    }
    optionClick(control, choice);
}

void OptionModel::optionClick(int control, int choice) {
    m_states[control].selected = choice;
    const OptionControl& c = optionControls()[control];
    const FieldValue& value = c.dialog.choices[choice].value;
    if (!c.field) {
        *runNumber(m_app.extended, c.run) = std::get<int>(value);  // the overlay's next place
        return;
    }
    const SettingsField& f = *c.field;
    f.assign(m_app.settings, value);
    if (f.key == K::BeepBeep)
        CaptureBeep(*m_app.ports.sound, m_app.settings.BeepBeep);  // the chosen sound at once
}

void OptionModel::setText(int control, std::string text) {
    if (m_states[control].text == text)
        return;
    textChange(control, std::move(text));
}

bool OptionModel::refusedText(const std::string& text) {
    if (text.find(',') == std::string::npos)
        return false;
    m_app.ports.questions->ask("「,」は使えません。", "入力チェック", MsgButtons::Ok);
    return true;
}

void OptionModel::textChange(int control, std::string text) {
    if (refusedText(text))
        return;
    m_states[control].text = std::move(text);
    const SettingsField& f = field(control);
    if (f.key != K::StartUpPath)
        return;  // the other boxes take their text when they lose the focus
    Settings& s = m_app.settings;
    const int i = f.index;
    s.StartUpPath[i] = m_states[control].text;
    // While StartUp is on, a path that names no file is emptied in the settings and the tick goes,
    // without a message; the box still shows the typed text. With StartUp off the path is stored
    // unchecked.
    if (s.StartUp[i] && !FileExists(s.StartUpPath[i])) {
        s.StartUpPath[i].clear();
        m_states[optionControlIndex(K::StartUp, i)].checked = false;
        s.StartUp[i] = false;
    }
}

void OptionModel::textLostFocus(int control) {
    const SettingsField& f = field(control);
    std::string text = m_states[control].text;
    if (f.key == K::SaveFolder) {
        // A missing "C:\logs" has 7 characters, more than 2, so the message appears and the
        // program folder is stored instead. "C:" is stored as it is, whatever FileExists says.
        if (!FileExists(text) && charCount(text) > kUncheckedFolderLength) {
            m_app.ports.questions->ask("フォルダ名が不正です。", "アクセスエラー", MsgButtons::Ok);
            text = m_app.programFolder;
        }
        m_app.settings.SaveFolder = text;  // the box keeps what was typed until the next refresh
    } else if (f.key == K::SaveFile) {
        m_app.settings.SaveFile = text;
    }
}

void OptionModel::numberClick(int control) {
    const OptionControl& c = optionControls()[control];
    const DialogControl& d = c.dialog;
    int* run = c.field ? nullptr : runNumber(m_app.extended, c.run);
    const int current = run ? *run : std::get<int>(c.field->value(m_app.settings));
    const double result =
        m_numbers.InputCheckBox(c.bounds.min, c.bounds.max, current, d.step, d.guide, kNumberTitle);
    const auto value = wholeInput(result);
    // Without a whole number nothing changes. After a change the label keeps its old text until
    // the next refresh reads the setting.
    if (!value)
        return;
    if (run)
        *run = *value;
    else
        c.field->assign(m_app.settings, *value);
}

void OptionModel::cmdInit() {
    DebugLog(m_app, "Click : Setting Initialize ");
    if (m_app.ports.questions->ask("設定を初期化してもよろしいですか？", "設定ファイル変更",
                                   MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // Both groups of settings are replaced before refresh compares them with the control states.
    // The extended ones go to their file at once, without waiting for cmdSave.
    ConfigFile(configContextOf(m_app), ConfigMode::Reset);
    m_app.extended = ExtendedSettings{};
    saveExtended();
    refresh();
    DebugLog(m_app, "Initializing ConfigFile ･･･ End ");
}

void OptionModel::cmdLoad() {
    DebugLog(m_app, "Click : Setting Load ");
    ConfigFile(configContextOf(m_app), ConfigMode::Read);
    // If these settings cannot be loaded, the run keeps the ones it has.
    if (auto loaded = loadExtendedSettings(m_app.programFolder))
        m_app.extended = loaded.value();
    refresh();
    DebugLog(m_app, "Loading ConfigFile ･･･ End ");
}

void OptionModel::cmdSave() {
    DebugLog(m_app, "Click : Setting Save ");
    ConfigFile(configContextOf(m_app), ConfigMode::Write);
    saveExtended();
    DebugLog(m_app, "Saving ConfigFile ･･･ End ");
}

void OptionModel::saveExtended() {
    if (Status saved = saveExtendedSettings(m_app.programFolder, m_app.extended); !saved) {
        DebugLog(m_app, std::string(kExtendedSettingsFileName) + " : " + saved.error().description);
        m_app.ports.questions->ask("設定をファイルに保存できませんでした。", "設定ファイル書き込み",
                                   MsgButtons::Ok);
    }
}

// Nothing is saved here; unsaved changes simply stay in force for the run. The watch settings have
// to be applied now, because checkClick and numberClick only store DoHLCheckExec and DoHLInterval.
void OptionModel::cmdEnd() {
    m_view.hideDialog();
    m_host.showMainWindow();
    m_host.applyWatchSettings();
}

void OptionModel::cmdSaveFolder() {
    const auto chosen = m_view.browseFolder(kFolderGuide);
    // The tests stop at the first that decides, so a picker closed without a choice is not
    // dereferenced and brings no message.
    if (!chosen || !FileExists(*chosen) || refusedText(*chosen))
        return;
    m_app.settings.SaveFolder = *chosen;
    m_states[optionControlIndex(K::SaveFolder)].text = *chosen;
}

void OptionModel::cmdStartUp(int i) {
    const int box = optionControlIndex(K::StartUpPath, i);
    // The picker starts from the box's text if the stored path exists, otherwise from the program
    // folder. Its title counts from 1, so i = 0 gives "アプリケーション選択1".
    const std::string start =
        FileExists(m_app.settings.StartUpPath[i]) ? m_states[box].text : m_app.programFolder;
    const auto chosen = m_view.openProgram("アプリケーション選択" + std::to_string(i + 1), start);
    if (!chosen || refusedText(*chosen))
        return;
    // Stored directly as well, because setText does nothing for an unchanged text. After
    // textChange has emptied the setting the box still shows the old path, and picking that same
    // path would otherwise leave the setting empty.
    m_app.settings.StartUpPath[i] = *chosen;
    setText(box, *chosen);
}

}  // namespace mv
