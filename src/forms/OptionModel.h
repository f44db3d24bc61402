#pragma once

#include <string>
#include <vector>

#include "forms/OptionControls.h"

namespace mv {

struct App;
class NumberInput;
class OptionHost;
class OptionView;

// The options dialog "オプション" as plain logic. Every change goes into the run's Settings
// (and DebugMode) at once; only "保 存" writes the configuration file. The controls' states
// are kept here, parallel to optionControls(), so that a refresh can tell what it changes:
// a control it changes runs its handler as if the user had changed it, one it leaves as it
// was runs none.
class OptionModel {
  public:
    struct ControlState {
        std::string text;  // a number label's or a text box's text
        bool checked = false;
        int selected = -1;  // the option chosen in a group; -1 for none
        bool operator==(const ControlState&) const = default;
    };

    static constexpr const char* kNumberTitle = "設定値入力";
    static constexpr const char* kFolderGuide =
        "希望のﾌｫﾙﾀﾞｰ名をｸﾘｯｸして、ﾌｫﾙﾀﾞｰｱｲｺﾝをｵｰﾌﾟﾝ状態にし、[OK]を押してください";
    static constexpr int kWidthWithoutGraph = 600;  // 9000 twips
    static constexpr int kWidthWithGraph = 800;     // 12000 twips
    static constexpr int kNarrowestWithGraph = 710;

    OptionModel(App& app, OptionHost& host, NumberInput& numbers, OptionView& view);

    const std::vector<ControlState>& states() const { return m_states; }
    const ControlState& state(int control) const { return m_states[control]; }
    const std::string& lblSaveCsv() const { return m_saveCsv; }
    const std::string& lblSaveFile_u() const { return m_saveFileUnit; }

    // The page of the selected tab, 0 to 3.
    int page() const { return m_page; }
    void tabOption(int page) { m_page = page; }

    // Each time the dialog becomes the active window, and after "初期化" and "読 込".
    void refresh();

    // The user's changes to one control.
    void checkClick(int control, bool checked);
    void optionClick(int control, int choice);
    void numberClick(int control);
    // A text with a "," (the configuration file's field separator) is refused with a message
    // and the box keeps its text; so is a chosen folder or program path with one.
    void textChange(int control, std::string text);
    void textLostFocus(int control);

    void cmdInit();
    void cmdLoad();
    void cmdSave();
    void cmdEnd();
    void cmdSaveFolder();
    void cmdStartUp(int i);

  private:
    const SettingsField& field(int control) const { return *optionControls()[control].field; }
    bool checkValue(int control) const;
    // Whether text holds a ","; the user is told so.
    bool refusedText(const std::string& text);
    int choiceOf(int control) const;
    void setCheck(int control, bool checked);
    void setChoice(int control, int choice);
    void setText(int control, std::string text);
    void checkHandler(int control);
    void showFileName();
    // Our own settings beside the configuration file; a failed write says so as that one's does.
    void saveExtended();

    App& m_app;
    OptionHost& m_host;
    NumberInput& m_numbers;
    OptionView& m_view;
    std::vector<ControlState> m_states;
    std::string m_saveCsv;
    std::string m_saveFileUnit;
    int m_page = 0;
    bool m_refreshing = false;
};

}  // namespace mv
