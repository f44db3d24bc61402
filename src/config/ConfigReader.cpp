/*
 * Turns a configuration file's bytes into UTF-8 lines, and those lines into typed settings.
 * decodeConfigBytes settles the encoding first; a cursor then walks the lines while the field
 * table says which field comes next, so the table's order must match the file's. A field that
 * fails does not stop the walk: it is noted in the caller's trap, and values that converted are
 * already stored. A caller that wants all or nothing reads into a record of its own and checks the
 * trap, as readConfigQuiet does.
 */
#include "config/ConfigReader.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "app/Cp932.h"
#include "app/Paths.h"
#include "app/TextFile.h"
#include "app/Utf8.h"
#include "config/SettingsField.h"

namespace mv {

namespace {

// A field as the debug log shows it: quoted, and cut short (at a character's start) when long.
std::string quoted(const std::string& field) {
    constexpr std::size_t kShown = 40;
    if (field.size() <= kShown)
        return "\"" + field + "\"";
    std::size_t cut = kShown;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so that no character is split. With a
    // three-byte character at bytes 39 to 41, byte 40 is a continuation byte, so the cut moves to
    // 39 and the whole character is left out.
    while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80)
        --cut;
    return "\"" + field.substr(0, cut) + "...\"";
}

Error mismatch(const std::string& what) {
    return Error{kErrorTypeMismatch, "Type mismatch: " + what};
}

// Only s is lowered, so word must be passed in lower case: a capital in it could never match.
bool equalsIgnoringCase(const std::string& s, std::string_view word) {
    return s.size() == word.size() &&
           std::equal(s.begin(), s.end(), word.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// The field without its sign, if it has one.
std::string_view unsignedPart(const std::string& field, bool& negative) {
    // The result is a view into field, so field must outlive it. At most one sign is removed:
    // "--5" leaves "-5", which allDigits then refuses.
    std::string_view v(field);
    negative = !v.empty() && v.front() == '-';
    if (!v.empty() && (v.front() == '+' || v.front() == '-'))
        v.remove_prefix(1);
    return v;
}

bool allDigits(std::string_view v) {
    return !v.empty() &&
           std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <class T>
std::optional<Error> storeParsed(const SettingsField& f, Settings& s, const Result<T>& parsed) {
    if (!parsed)
        return parsed.error();
    f.assign(s, parsed.value());
    return std::nullopt;
}

// Converts text and stores it into f's field of s; the error when it does not convert.
std::optional<Error> store(const SettingsField& f, Settings& s, const std::string& text) {
    switch (f.type()) {
        case FieldType::Integer:
            return storeParsed(f, s, parseInteger(text));
        case FieldType::Boolean:
            return storeParsed(f, s, parseBoolean(text));
        case FieldType::Text:
            break;
    }
    f.assign(s, text);
    return std::nullopt;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Lines that hold their label's text spelled in one encoding.
int labelsFound(const std::vector<std::string>& rawLines, bool utf8) {
    int found = 0;
    for (const SettingsField& f : settingsFields()) {
        // Only the field that ends a line carries the label to look for. Lines beyond the end of a
        // short file are skipped, since indexing them would run past rawLines.
        if (!f.endsLine() || f.line < 1 || static_cast<std::size_t>(f.line) > rawLines.size())
            continue;
        const std::string label = utf8 ? f.label : toCp932(f.label);
        if (rawLines[f.line - 1].find(label) != std::string::npos)
            ++found;
    }
    return found;
}

// A byte that is not UTF-8 becomes U+FFFD, as code page 932's bad bytes do, so that the
// settings only ever hold text (which the writer turns into '?' where it has no form for it).
std::vector<std::string> validUtf8(std::vector<std::string> lines) {
    for (std::string& line : lines)
        line = toUtf8(toUtf32(line));
    return lines;
}

}  // namespace

DecodedConfig decodeConfigBytes(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        return {validUtf8(splitLines(bytes.substr(kUtf8Bom.size()))), ConfigEncoding::Utf8WithBom};
    }
    // Neither CR nor LF is ever a trail byte of code page 932, so the raw bytes split alike.
    std::vector<std::string> raw = splitLines(bytes);
    // A label in plain ASCII is spelled alike in both encodings and adds one to both counts, so
    // only the other labels decide. A tie, such as 0 against 0 when no label is found, stays code
    // page 932.
    if (labelsFound(raw, true) > labelsFound(raw, false)) {
        return {validUtf8(std::move(raw)), ConfigEncoding::Utf8};
    }
    return {splitLines(fromCp932(bytes)), ConfigEncoding::Cp932};
}

Result<int> parseInteger(const std::string& field) {
    bool negative = false;
    const std::string_view digits = unsignedPart(field, negative);
    if (!allDigits(digits))
        return mismatch(quoted(field) + " is not a whole number");
    long long value = 0;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" overflows.
    // The negation is done in long long because int cannot hold the result.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Checked after every digit, so value never passes ten times the limit plus nine and
        // cannot overflow the long long, however many digits follow.
        if (value > limit)
            return Error{kErrorOverflow, "Overflow: " + quoted(field)};
    }
    return static_cast<int>(negative ? -value : value);
}

Result<bool> parseBoolean(const std::string& field) {
    if (equalsIgnoringCase(field, "true"))
        return true;
    if (equalsIgnoringCase(field, "false"))
        return false;
    // Any decimal number: "1", "-3", "0.5", ".5", "2."; only zero is false.
    bool negative = false;
    const std::string_view number = unsignedPart(field, negative);
    const auto point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    // One side of the point may be empty, but not both: ".5" and "2." pass, while "", "-" and "."
    // do not. A second point ends up in fraction, so "1.2.3" leaves "2.3" there and fails the
    // digit test.
    const bool isNumber = (whole.empty() || allDigits(whole)) &&
                          (fraction.empty() || allDigits(fraction)) &&
                          !(whole.empty() && fraction.empty());
    if (!isNumber)
        return mismatch(quoted(field) + " is not a Boolean");
    // Looks for a digit other than zero instead of converting, so length and rounding play no
    // part: "-0.00" is false, "0.001" is true.
    return whole.find_first_not_of('0') != std::string_view::npos ||
           fraction.find_first_not_of('0') != std::string_view::npos;
}

void readFieldLines(FieldCursor& cursor, Settings& s, int first, int last, ErrorTrap& trap) {
    // Entries outside first..last take nothing from the cursor, so the caller must already have it
    // at the start of line first.
    for (const SettingsField& f : settingsFields()) {
        if (f.line < first || f.line > last)
            continue;
        if (auto text = cursor.field()) {
            if (auto error = store(f, s, *text)) {
                trap.note(Error{error->number, error->description + " (" + f.name + ")"});
            }
        } else {
            trap.note(Error{kErrorPastEnd, "Input past end of file (" + f.name + ")"});
        }
        // The label is consumed as one more field; left in place, it would be read as the next
        // line's first value.
        if (f.endsLine() && !cursor.field()) {
            trap.note(Error{kErrorPastEnd, "Input past end of file (label of line " +
                                               std::to_string(f.line) + ")"});
        }
    }
}

std::optional<std::string> readConfigLines(const std::vector<std::string>& lines, Settings& s,
                                           ErrorTrap& trap) {
    FieldCursor cursor(lines);
    if (!cursor.restOfLine())
        trap.note(Error{kErrorPastEnd, "Input past end of file (title)"});
    readFieldLines(cursor, s, kTitleLine + 1, kTargetLine - 1, trap);
    auto last = cursor.restOfLine();
    if (!last) {
        trap.note(Error{kErrorPastEnd, "Input past end of file (TargetWindowName)"});
        return std::nullopt;
    }
    // Whatever follows the first comma is dropped. Without a comma, find gives npos and substr
    // keeps the whole line.
    return trimBlanks(last->substr(0, last->find(',')));
}

namespace {

// The target question is asked only for names longer than this, in characters.
constexpr int kShortestTarget = 4;

}  // namespace

std::optional<std::vector<std::string>> configFileLines(const std::string& path, ErrorTrap& trap,
                                                        ConfigEncoding* encoding) {
    auto bytes = readFileBytes(path, kSettingsFileMaxBytes);
    if (!bytes) {
        trap.note(bytes.error());
        return std::nullopt;
    }
    DecodedConfig decoded = decodeConfigBytes(bytes.value());
    if (encoding != nullptr)
        *encoding = decoded.encoding;
    return std::move(decoded.lines);
}

std::optional<std::string> readConfigFile(const std::string& path, Settings& s, ErrorTrap& trap,
                                          ConfigEncoding* encoding) {
    std::optional<std::string> target;
    trap.guard([&] {
        if (auto lines = configFileLines(path, trap, encoding))
            target = readConfigLines(*lines, s, trap);
    });
    return target;
}

bool takesTargetName(const std::string& name) {
    return charCount(name) > kShortestTarget;
}

std::optional<Settings> readConfigQuiet(const std::string& folder) {
    const std::string path = joinPath(folder, kConfigFileName);
    if (!FileExists(path))
        return std::nullopt;
    Settings s;
    s.SaveFolder = folder;
    ErrorTrap trap;
    const auto target = readConfigFile(path, s, trap);
    // One noted failure discards the whole record, including the fields that were read well.
    if (trap.tripped())
        return std::nullopt;
    if (target && takesTargetName(*target))
        s.TargetWindowName = *target;
    return s;
}

}  // namespace mv
