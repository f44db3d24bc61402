#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/DebugLog.h"
#include "app/Error.h"
#include "config/FieldCursor.h"
#include "config/Settings.h"

namespace mv {

// Error numbers of a failed configuration read.
inline constexpr int kErrorOverflow = 6;       // a whole number beyond 32 bits
inline constexpr int kErrorTypeMismatch = 13;  // a field that does not convert
inline constexpr int kErrorPastEnd = 62;       // the text ended before the last field

// A whole decimal number with an optional sign that fits 32 bits.
Result<int> parseInteger(const std::string& field);
// "True" or "False" in any letter case, or a decimal number (zero false, any other true).
Result<bool> parseBoolean(const std::string& field);

// How a configuration file's bytes were written.
enum class ConfigEncoding { Cp932, Utf8, Utf8WithBom };

struct DecodedConfig {
    std::vector<std::string> lines;  // UTF-8, split at CR LF or LF
    ConfigEncoding encoding = ConfigEncoding::Cp932;
};

// Splits a configuration file's bytes into lines. The program writes code page 932; a file that
// starts with a UTF-8 byte order mark, or whose lines end with their labels' UTF-8 spelling more
// often than with their code page 932 spelling, was saved by a UTF-8 editor and is read as such.
DecodedConfig decodeConfigBytes(std::string_view bytes);

// Reads file lines first..last (their fields in order, then the label) into s. Each value goes
// into s as soon as it is read; a field that fails is noted in trap and the read goes on.
void readFieldLines(FieldCursor& cursor, Settings& s, int first, int last, ErrorTrap& trap);

// Reads a whole configuration text: the title line (ignored), lines 2 to 59 into s, and the
// window name of the last line, which is returned (the caller decides whether to take it).
// nullopt when the text ended before the last line.
std::optional<std::string> readConfigLines(const std::vector<std::string>& lines, Settings& s,
                                           ErrorTrap& trap);

inline constexpr const char* kConfigFileName = "MV2KConfig.ini";
inline constexpr const char* kConfigBackupName = "MV2ConfigBack.ini";
inline constexpr const char* kOldConfigFileName = "MV2Config.ini";
// The most of a settings file that is read (this one, the older one and Mirvalto.ini): a
// real one holds a few kilobytes, and a larger file is unreadable rather than read whole.
inline constexpr std::uint64_t kSettingsFileMaxBytes = 1 << 20;

// A configuration file's lines (decoded by decodeConfigBytes); nullopt, with the failure noted
// in trap, when it cannot be read. encoding, when given, tells how the file was written.
std::optional<std::vector<std::string>> configFileLines(const std::string& path, ErrorTrap& trap,
                                                        ConfigEncoding* encoding = nullptr);
// Reads the configuration file at path into s, noting every failure in trap; the last line's
// window name, if read. encoding, when given, tells how the file was written.
std::optional<std::string> readConfigFile(const std::string& path, Settings& s, ErrorTrap& trap,
                                          ConfigEncoding* encoding = nullptr);
// Whether the last line's window name is long enough to be taken (or offered) as the target:
// more than four characters.
bool takesTargetName(const std::string& name);

// The configuration of folder's file without asking, writing or logging anything; nullopt when
// the file is missing or unreadable. Fields the file does not hold keep their declared
// defaults (the save folder is folder), and a window name on the last line longer than four
// characters is taken as the target.
std::optional<Settings> readConfigQuiet(const std::string& folder);

}  // namespace mv
