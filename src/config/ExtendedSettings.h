#pragma once

#include <string>
#include <vector>

#include "app/Error.h"

namespace mv {

// Our own settings, beyond the configuration file, whose 60-line layout stays exchangeable.
// They live in their own UTF-8 file of "key=value" lines beside it.
struct ExtendedSettings {
    static constexpr int kMinWindowMinutes = 10;
    static constexpr int kMaxWindowMinutes = 1440;
    static constexpr int kCornerCount = 4;
    static constexpr int kMinOpacity = 30;
    static constexpr int kMaxOpacity = 100;

    bool StatusLine = true;        // the status line under the log box
    int StatusWindowMinutes = 60;  // the recent window of its rates
    bool StatusToday = true;       // today's experience from the rate logs on the status line
    bool Overlay = false;          // the status line's figures in a panel over the game
    int OverlayCorner = 1;         // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
    int OverlayOpacity = 80;       // the panel's, in percent
    bool LevelUpNotify = false;    // a desktop notification after each level-up watch series
    bool operator==(const ExtendedSettings&) const = default;
};

inline constexpr const char* kExtendedSettingsFileName = "Mirvalto.ini";

// The file as read: the known keys parsed, and every line kept as it stood, so that keys this
// version does not know (and comments) survive a save.
struct ExtendedSettingsFile {
    ExtendedSettings values;
    std::vector<std::string> lines;
};

// A value that is not a number, or a key that is missing, keeps its default; a number out of
// range is brought into range.
ExtendedSettingsFile parseExtendedSettings(const std::string& utf8Text);
// The lines with the known keys' values replaced in place and missing keys added at the end,
// each line ended by CR LF.
std::string formatExtendedSettings(const ExtendedSettingsFile& file);

// Reads the file in folder; a missing file is created with the defaults. On an error (a file
// that cannot be read, or created) the caller goes on with the defaults.
Result<ExtendedSettings> loadExtendedSettings(const std::string& folder);
// Writes the values into the file in one piece (a temporary file renamed over it), keeping the
// other lines of the file as it is now.
Status saveExtendedSettings(const std::string& folder, const ExtendedSettings& values);

}  // namespace mv
