#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// Bounds and "<" ">" step the options dialog enforces; the file reader never checks them.
struct DialogRange {
    int min = 0;
    int max = 0;
    int step = 1;
    bool operator==(const DialogRange&) const = default;
};

struct SettingsField {
    std::string name;  // "CaptureInterval", "CaptureArea[1].sx", "ReferencePattern[10][2]"
    FieldRef ref;
    int index = 0;
    ResetStep reset = ResetStep::General;
    DefaultRule rule = DefaultRule::AsDeclared;
    std::optional<DialogRange> range;
    int line = 0;  // line of the configuration file, 1-based
    FieldFormat format = FieldFormat::Padded;
    std::string after;  // what the writer puts after the value on its line

    FieldType type() const { return static_cast<FieldType>(ref.index()); }
    FieldValue value(const Settings& s) const;
    // A value of another type than the field's is ignored.
    void assign(Settings& s, const FieldValue& v) const;
};

// Every stored field, ordered by file line and by position within the line.
const std::vector<SettingsField>& settingsFields();

// nullptr when no field has that name.
const SettingsField* findSettingsField(std::string_view name);

// The options dialog's bounds for a field; nullopt for fields it does not let the user type.
std::optional<DialogRange> dialogRange(std::string_view name);

inline constexpr int kTitleLine = 1;    // AppTitle, read and ignored
inline constexpr int kTargetLine = 60;  // TargetWindowName

// The label text that ends a line of the configuration file.
std::string lineLabel(int line);

// Window mode moves every capture area by the window frame.
inline constexpr int kWindowOffsetX = 3;
inline constexpr int kWindowOffsetY = 22;

// Sets the fields of one reset step to their defaults. programFolder is the save folder's
// default; fullScreen decides the capture areas of the screen-mode step.
void applyDefaults(Settings& s, ResetStep step, const std::string& programFolder, bool fullScreen);

}  // namespace mv
