#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "config/Settings.h"

namespace mv {

// One stored value of a field, in the field's own type.
using FieldValue = std::variant<int, bool, std::string>;

// Where a field's value lives inside Settings; index picks the element of an array field.
using FieldRef = std::variant<int& (*)(Settings&, int), bool& (*)(Settings&, int),
                              std::string& (*)(Settings&, int)>;

enum class FieldType { Integer = 0, Boolean = 1, Text = 2 };  // order of FieldRef's alternatives

// The fields of Settings. An array field is one key; the table entry's index picks the element
// (the capture area, the companion program, or glyph * kAreaCount + area for the patterns).
enum class SettingKey {
    CaptureSx,
    CaptureSy,
    CaptureEx,
    CaptureEy,
    AutoStart,
    CaptureInterval,
    BeepBeep,
    SaveFolder,
    SaveFile,
    SaveCsv,
    SaveDistance,
    Lag,
    StartDelay,
    StartUp,
    StartUpPath,
    StartUpDelay,
    DoHLCheckExec,
    DoHLInterval,
    SaveFormat,
    Gesture,
    GestureTime,
    MoneyScan,
    MoneyWait,
    Graph,
    GraphTimeScale,
    GraphAveNum,
    BinarizeThreshold,
    BinarizeMask,
    PatternWidth,
    PatternHeight,
    ReferencePattern,
    TargetWindowName,
};

// How a value is laid out on its line of the configuration file.
enum class FieldFormat {
    Padded,  // FormatValue(x, 8, 1, 0, true): right-aligned in 7 columns and one blank
    Narrow,  // FormatValue(x, 1, 0, 0, true): the money wait's odd width
    Plain,   // the text as it stands
};

// Which step of a reset gives the field its default.
enum class ResetStep {
    General,     // the reset proper
    ScreenMode,  // the full-screen / window question that follows it
    Kept,        // never reset (the target window name)
};

// Defaults come from a default-constructed Settings; these rules adjust a few of them.
enum class DefaultRule {
    AsDeclared,
    ProgramFolder,  // the save folder defaults to the program's folder
    WindowOffsetX,  // plus the window frame's left edge in window mode
    WindowOffsetY,  // plus the window title bar's height in window mode
};

// The values a number field takes: the options dialog's bounds. The file reader never
// checks them.
struct SettingRange {
    int min = 0;
    int max = 0;
    bool operator==(const SettingRange&) const = default;
};

struct SettingsField {
    SettingKey key;
    int index = 0;
    std::string name;  // as error messages name it: "CaptureArea[1].sx", "ReferencePattern[10][2]"
    FieldRef ref;
    ResetStep reset = ResetStep::General;
    DefaultRule rule = DefaultRule::AsDeclared;
    int line = 0;  // line of the configuration file, 1-based
    FieldFormat format = FieldFormat::Padded;
    std::string after;  // what the writer puts after the value on its line
    std::string label;  // the text that ends the line; empty while another field follows
    std::optional<SettingRange> range;  // for the numbers the options dialog takes

    bool endsLine() const { return !label.empty(); }
    FieldType type() const { return static_cast<FieldType>(ref.index()); }
    FieldValue value(const Settings& s) const;
    // A value of another type than the field's is ignored.
    void assign(Settings& s, const FieldValue& v) const;
};

// Every stored field, ordered by file line and by position within the line.
const std::vector<SettingsField>& settingsFields();

// The entry of one field; index picks the element of an array field. Every key has its entries:
// a key or index outside the table is a programming error.
const SettingsField& settingsField(SettingKey key, int index = 0);

inline constexpr int kTitleLine = 1;    // AppTitle, read and ignored
inline constexpr int kTargetLine = 60;  // TargetWindowName

// Window mode moves every capture area by the window frame.
inline constexpr int kWindowOffsetX = 3;
inline constexpr int kWindowOffsetY = 22;

// Sets the fields of one reset step to their defaults. programFolder is the save folder's
// default; fullScreen decides the capture areas of the screen-mode step.
void applyDefaults(Settings& s, ResetStep step, const std::string& programFolder, bool fullScreen);

}  // namespace mv
