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

constexpr std::string_view kStatusLineKey = "StatusLine";
constexpr std::string_view kWindowKey = "StatusWindowMinutes";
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
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void assign(ExtendedSettings& values, std::string_view key, std::string_view text) {
    const std::optional<int> number = parseInt(text);
    if (!number) {
        return;
    }
    if (key == kStatusLineKey && (*number == 0 || *number == 1)) {
        values.StatusLine = *number == 1;
    } else if (key == kWindowKey) {
        values.StatusWindowMinutes = std::clamp(*number, ExtendedSettings::kMinWindowMinutes,
                                                ExtendedSettings::kMaxWindowMinutes);
    }
}

std::string valueText(const ExtendedSettings& values, std::string_view key) {
    if (key == kStatusLineKey) {
        return values.StatusLine ? "1" : "0";
    }
    return std::to_string(values.StatusWindowMinutes);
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
        if (const auto key = keyOf(line)) {
            assign(file.values, *key, trim(std::string_view(line).substr(line.find('=') + 1)));
        }
    }
    return file;
}

std::string formatExtendedSettings(const ExtendedSettingsFile& file) {
    std::string text;
    bool statusLineWritten = false;
    bool windowWritten = false;
    for (const std::string& line : file.lines) {
        const auto key = keyOf(line);
        if (key == kStatusLineKey || key == kWindowKey) {
            bool& written = *key == kStatusLineKey ? statusLineWritten : windowWritten;
            if (written) {
                continue;  // a doubled key: the first one holds the value
            }
            written = true;
            text += std::string(*key) + "=" + valueText(file.values, *key) + "\r\n";
        } else {
            text += line + "\r\n";
        }
    }
    for (const auto& [key, written] :
         {std::pair{kStatusLineKey, statusLineWritten}, std::pair{kWindowKey, windowWritten}}) {
        if (!written) {
            text += std::string(key) + "=" + valueText(file.values, key) + "\r\n";
        }
    }
    return text;
}

Result<ExtendedSettings> loadExtendedSettings(const std::string& folder) {
    const std::string path = joinPath(folder, kExtendedSettingsFileName);
    if (!FileExists(path)) {
        const ExtendedSettings defaults;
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
    if (Result<std::string> bytes = readFileBytes(path, kSettingsFileMaxBytes)) {
        file = parseExtendedSettings(bytes.value());
    }
    file.values = values;
    return writeFileAtomic(path, formatExtendedSettings(file));
}

}  // namespace mv
