#pragma once

#include <string>
#include <vector>

#include "config/SettingsField.h"

namespace mv {

// A control of the options dialog that shows a value: every field the settings table puts on
// a page, and chkDebug, which shows the run's DebugMode.
struct OptionControl {
    const SettingsField* field = nullptr;  // nullptr for chkDebug
    DialogControl dialog;
};

// In the order of the pages' rows; an OptionItem's control indexes this list.
const std::vector<OptionControl>& optionControls();

// The index in optionControls() of a field's control.
int optionControlIndex(SettingKey key, int index = 0);
// The index of chkDebug.
int debugControlIndex();

enum class ItemKind { Label, Number, Check, Text, Option, Button, Picture };

// What a button of a page does: the pickers, the test capture of the areas ("テスト") and
// the digit learning ("数字学習").
enum class ItemAction { None, BrowseSaveFolder, BrowseStartUp, TestCapture, LearnDigits };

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
