/*
 * Loads and saves a small file of "key=value" lines, with the kKeys table deciding which keys are
 * known, where each value is stored and what range it has. Parsing keeps the raw lines beside the
 * values, so that formatting can put new values in place and leave comments, blank lines and
 * unknown keys as they were. A new key needs only an entry in the table to be read, written and
 * added to existing files.
 */
#include "config/ExtendedSettings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "app/Paths.h"
#include "app/TextFile.h"
#include "config/ConfigReader.h"

namespace mv {
namespace {

// A key of the file: a flag (0 or 1; another value keeps the default) or a number, brought into
// its range.
struct Key {
    std::string_view name;
    // An entry sets either flag or number and leaves the other null; assign and valueText choose
    // by that. min and max count for numbers only.
    bool ExtendedSettings::*flag = nullptr;
    int ExtendedSettings::*number = nullptr;
    int min = 0;
    int max = 0;
};
using E = ExtendedSettings;
// Every key of the file, in the order a new file lists them.
constexpr Key kKeys[] = {
    {"StatusLine", &E::StatusLine},
    {"StatusWindowMinutes", nullptr, &E::StatusWindowMinutes, E::kMinWindowMinutes,
     E::kMaxWindowMinutes},
    {"StatusToday", &E::StatusToday},
    {"Overlay", &E::Overlay},
    {"OverlayCorner", nullptr, &E::OverlayCorner, 0, E::kCornerCount - 1},
    {"OverlayOpacity", nullptr, &E::OverlayOpacity, E::kMinOpacity, E::kMaxOpacity},
    {"LevelUpNotify", &E::LevelUpNotify},
};
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The key of a "key=value" line; nullopt for comments, blank lines and lines without "=".
std::optional<std::string_view> keyOf(std::string_view line) {
    const std::size_t eq = line.find('=');
    const std::string_view key = trim(line.substr(0, eq));
    if (eq == std::string_view::npos || key.empty() || key.front() == '#' || key.front() == ';') {
        return std::nullopt;
    }
    return key;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "80%" stops before its end and a value beyond int reports
    // an error, so both give nullopt. from_chars accepts a minus sign but neither a plus sign nor
    // leading blanks, hence the trimming before the call.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

const Key* findKey(std::string_view name) {
    const auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                                 [name](const Key& k) { return k.name == name; });
    return it == std::end(kKeys) ? nullptr : it;
}

// Text that is not a number leaves the value as it is. "Overlay=2" changes nothing either, while
// "OverlayCorner=-3" is clamped to 0.
void assign(ExtendedSettings& values, const Key& key, std::string_view text) {
    const std::optional<int> number = parseInt(text);
    if (!number) {
        return;
    }
    if (key.flag && (*number == 0 || *number == 1)) {
        values.*key.flag = *number == 1;
    } else if (key.number) {
        values.*key.number = std::clamp(*number, key.min, key.max);
    }
}

std::string valueText(const ExtendedSettings& values, const Key& key) {
    if (key.flag) {
        return values.*key.flag ? "1" : "0";
    }
    return std::to_string(values.*key.number);
}

}  // namespace

ExtendedSettingsFile parseExtendedSettings(const std::string& utf8Text) {
    std::string_view text = utf8Text;
    if (text.starts_with(kUtf8Bom)) {
        text.remove_prefix(kUtf8Bom.size());
    }
    ExtendedSettingsFile file;
    file.lines = splitLines(text);
    for (const std::string& line : file.lines) {
        const auto name = keyOf(line);
        // Lines are applied in file order, so with "Overlay=1" followed by "Overlay=0" the later
        // line decides and the flag ends up off.
        if (const Key* key = name ? findKey(*name) : nullptr) {
            assign(file.values, *key, trim(std::string_view(line).substr(line.find('=') + 1)));
        }
    }
    return file;
}

std::string formatExtendedSettings(const ExtendedSettingsFile& file) {
    std::string text;
    constexpr std::size_t kKeyCount = std::size(kKeys);
    bool written[kKeyCount] = {};
    for (const std::string& line : file.lines) {
        const auto name = keyOf(line);
        if (const Key* key = name ? findKey(*name) : nullptr) {
            // findKey returns a pointer into kKeys, so the difference is the key's index, which
            // written shares.
            bool& done = written[key - std::begin(kKeys)];
            if (done) {
                continue;  // a doubled key: the first one holds the value
            }
            done = true;
            // A known key is rewritten from the table's name and the current value, so " Overlay =
            // 1" comes out as "Overlay=1".
            text += std::string(key->name) + "=" + valueText(file.values, *key) + "\r\n";
        } else {
            text += line + "\r\n";
        }
    }
    // Known keys the file lacks are appended in table order. With no lines at all, this loop alone
    // produces the complete new file.
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (!written[k]) {
            text += std::string(kKeys[k].name) + "=" + valueText(file.values, kKeys[k]) + "\r\n";
        }
    }
    return text;
}

Result<ExtendedSettings> loadExtendedSettings(const std::string& folder) {
    const std::string path = joinPath(folder, kExtendedSettingsFileName);
    if (!FileExists(path)) {
        const ExtendedSettings defaults;
        // The first load creates the file, so that the user finds every key in it. If that write
        // fails, the caller gets the error and not the defaults.
        if (Status written = saveExtendedSettings(folder, defaults); !written) {
            return written.error();
        }
        return defaults;
    }
    Result<std::string> bytes = readFileBytes(path, kSettingsFileMaxBytes);
    if (!bytes) {
        return bytes.error();
    }
    return parseExtendedSettings(bytes.value()).values;
}

Status saveExtendedSettings(const std::string& folder, const ExtendedSettings& values) {
    const std::string path = joinPath(folder, kExtendedSettingsFileName);
    ExtendedSettingsFile file;
    // The present file is read again only for its lines; the values parsed from it are replaced
    // just below. Without this step a save would drop the user's comments and unknown keys.
    if (Result<std::string> bytes = readFileBytes(path, kSettingsFileMaxBytes)) {
        file = parseExtendedSettings(bytes.value());
    }
    file.values = values;
    return writeFileAtomic(path, formatExtendedSettings(file));
}

}  // namespace mv
