#pragma once

#include <string>
#include <vector>

#include "config/SettingsField.h"
#include "forms/OptionPlacement.h"

namespace mv {

// The values a control may show besides the configuration file's fields: the run's DebugMode
// and our own settings of Mirvalto.ini.
enum class RunValue {
    None,
    DebugMode,
    StatusLine,
    StatusWindowMinutes,
    StatusToday,
    Overlay,
    OverlayCorner,
    OverlayOpacity,
    LevelUpNotify
};

// A control of the options dialog that shows a value: every placed field, chkDebug, and the
// controls of our own settings.
struct OptionControl {
    const SettingsField* field = nullptr;  // nullptr for a run value
    DialogControl dialog;
    RunValue run = RunValue::None;
    SettingRange bounds;  // a number's: the field's range, or the run value's limits
};

// In the order of the pages' rows; an OptionItem's control indexes this list.
const std::vector<OptionControl>& optionControls();

// The index in optionControls() of a field's control.
int optionControlIndex(SettingKey key, int index = 0);
// The index of the control that shows a run value.
int runControlIndex(RunValue value);

enum class ItemKind { Label, Number, Check, Text, Option, Button, Picture };

// What a button of a page does: the pickers, the test capture of the areas ("テスト"), the
// digit learning ("数字学習") and picking the areas on the game's screen ("画面から選ぶ").
enum class ItemAction {
    None,
    BrowseSaveFolder,
    BrowseStartUp,
    TestCapture,
    LearnDigits,
    PickAreas
};

// One widget of a page. Pages are built from this list: a row is laid out left to right in
// list order, and the list order is the tab order.
struct OptionItem {
    ItemKind kind = ItemKind::Label;
    int page = 0;
    int row = 0;
    std::string name;  // the object name
    std::string text;
    std::string toolTip;
    int control = -1;  // the OptionControl it shows or labels; -1 for none
    int choice = -1;   // the option's index within its group
    ItemAction action = ItemAction::None;
    int actionIndex = 0;  // the companion program a BrowseStartUp button picks
};

// Every widget of the four pages, ordered by page, row and position in the row.
const std::vector<OptionItem>& optionItems();

}  // namespace mv
