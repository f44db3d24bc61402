#pragma once

#include <string>
#include <vector>

#include "config/SettingsField.h"

namespace mv {

// How the options dialog shows a value.
enum class ControlKind {
    Number,  // a label the user clicks to enter a new value in the numeric input dialog
    Check,   // a check box
    Text,    // a text box
    Choice,  // a group of option buttons, one per value
};

// Options pages, in the order of their tabs.
inline constexpr int kOptionPageCount = 4;

struct DialogChoice {
    std::string control;  // "optBeepBeep3", "optSaveFormatJ9"
    std::string caption;  // "高短", "ＪＰＧ形式90"
    FieldValue value;
};

struct DialogControl {
    ControlKind kind = ControlKind::Check;
    int page = 0;                // 0 to kOptionPageCount - 1
    int row = 0;                 // top to bottom within the page; the tab order follows the rows
    int column = 0;              // left to right within the row
    std::string control;         // "lblCaptureInterval", "chkStartUp1", "lblCapture_sx2"
    std::string captionControl;  // the label before it ("lblCaptureInterval_t"); empty for none
    std::string caption;         // that label's text; a check box's own text
    std::string unitControl;     // the label after it ("lblCaptureInterval_u"); empty for none
    std::string unit;            // "分", "ｍ秒"
    std::string guide;           // the numeric input's guide text
    int step = 1;                // the numeric input's "<" ">" step; the field's range bounds it
    std::vector<DialogChoice> choices;
};

// Where the dialog shows one field of the configuration file; index picks the element of an
// array field as in the settings table.
struct SettingPlacement {
    SettingKey key;
    int index = 0;
    DialogControl control;
};

// The fields the options dialog shows, each once; the fields not listed are kept in the file
// only (the recognition values and the window name).
const std::vector<SettingPlacement>& settingPlacements();

}  // namespace mv
