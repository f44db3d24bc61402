/*
 * Carries the values typed for the areas and the results of their search into the settings and the
 * configuration file. Typed text is parsed first, each search result can be put into words, and
 * found rectangles are then copied into the settings. The file update compares two settings, so a
 * caller keeps a copy from before adoptMatches to pass as the earlier one.
 */
#include "learn/AreaLocation.h"

#include <vector>

#include "app/Cp932.h"
#include "app/TextFile.h"
#include "config/ConfigReader.h"
#include "config/ConfigText.h"
#include "config/SettingsField.h"

namespace mv {

namespace {

std::string rectText(const CaptureRect& r) {
    return std::to_string(r.sx) + ", " + std::to_string(r.sy) + ", " + std::to_string(r.ex) + ", " +
           std::to_string(r.ey);
}

bool sameRect(const CaptureRect& a, const CaptureRect& b) {
    return a.sx == b.sx && a.sy == b.sy && a.ex == b.ex && a.ey == b.ey;
}

}  // namespace

LocateInput parseLocateValues(const std::array<std::string, kAreaCount>& typed,
                              const Settings& settings) {
    LocateInput input;
    for (int area = 0; area < kAreaCount; ++area) {
        // The skipped slot stays empty without counting as refused. With MoneyScan on, "-" goes
        // through the parser like other text.
        if (area == kMoneyArea && typed[area] == kNotSearched && !settings.MoneyScan) {
            continue;
        }
        input.values[area] = parseShownValue(typed[area]);
        if (!input.values[area]) {
            // Parsing stops here, so the areas after the refused one have no value either.
            input.refused = area;
            break;
        }
    }
    return input;
}

std::string describeMatch(const Settings& settings, int area, const ShownValue& value,
                          const AreaMatch& match) {
    const std::string sought = "\"" + value.reading + "\"";
    switch (match.outcome) {
        case SearchOutcome::Found:
            return rectText(match.rect) +
                   (match.candidates > 1 ? " (the nearest of " + std::to_string(match.candidates) +
                                               " places that read " + sought + ")"
                                         : std::string());
        case SearchOutcome::NoInk:
            return "not found: no pixel is ink by the area's binarization values (threshold " +
                   std::to_string(settings.BinarizeThreshold[area]) + ", mask " +
                   std::to_string(settings.BinarizeMask[area]) + ")";
        case SearchOutcome::UnknownDigit:
            return "not found: the digit " + std::to_string(match.unknownDigit) +
                   " has no pattern at glyph width " +
                   std::to_string(settings.PatternSize[area].Width) +
                   "; the game's font is not known: learn it (--learn, \"数字学習\")";
        case SearchOutcome::NotFound:
            // Goes on to the message below, where ey is printed as a height rather than a bottom
            // edge.
            break;
    }
    return "not found: no rectangle " + std::to_string(settings.CaptureArea[area].ey) +
           " pixels high reads " + sought + " with the area's patterns (glyph width " +
           std::to_string(settings.PatternSize[area].Width) + ")";
}

bool adoptMatches(Settings& settings,
                  const std::array<std::optional<AreaMatch>, kAreaCount>& found) {
    bool changed = false;
    for (int area = 0; area < kAreaCount; ++area) {
        // An area without a match keeps its rectangle, and a match equal to the present one does
        // not count as a change.
        if (found[area] && found[area]->outcome == SearchOutcome::Found &&
            !sameRect(found[area]->rect, settings.CaptureArea[area])) {
            settings.CaptureArea[area] = found[area]->rect;
            changed = true;
        }
    }
    return changed;
}

Status writeAreaLines(const std::string& path, const Settings& before, const Settings& after,
                      const std::string& appTitle) {
    std::vector<int> lines;
    // The numbers are collected in area order and have to rise, because the splice below goes
    // through the file once, forwards.
    for (int area = 0; area < kAreaCount; ++area) {
        if (!sameRect(before.CaptureArea[area], after.CaptureArea[area])) {
            lines.push_back(settingsField(SettingKey::CaptureSx, area).line);
        }
    }
    if (lines.empty()) {
        return {};
    }
    const std::string text = configText(after, appTitle);
    const Result<std::string> bytes = readFileBytes(path);
    if (!bytes) {
        return writeTextFileAtomic(path, text);
    }
    // Each line of the file with its own line end, so that the rest stays byte for byte.
    const std::string& old = bytes.value();
    struct Span {
        std::size_t begin, end;  // the line's text, without its line end
    };
    std::vector<Span> spans;
    for (std::size_t at = 0; at < old.size();) {
        std::size_t newline = old.find('\n', at);
        const std::size_t next = newline == std::string::npos ? old.size() : newline + 1;
        std::size_t end = newline == std::string::npos ? old.size() : newline;
        if (end > at && old[end - 1] == '\r') {
            --end;
        }
        // For "ab\r\ncd" the spans are 0 to 2 and 4 to 6, which leaves the line end outside both.
        spans.push_back({at, end});
        at = next;
    }
    const std::vector<std::string> wanted = splitLines(text);
    // With fewer lines than the full text has, a line number could lie past the end of spans.
    if (spans.size() < wanted.size()) {
        return writeTextFileAtomic(path, text);
    }
    // The new lines take the file's own encoding, as a file of mixed encodings could not be
    // decoded as a whole.
    const bool cp932 = decodeConfigBytes(old).encoding == ConfigEncoding::Cp932;
    std::string result;
    std::size_t copied = 0;
    for (int line : lines) {
        const Span& span = spans[static_cast<std::size_t>(line - 1)];
        result.append(old, copied, span.begin - copied);
        const std::string& replacement = wanted[static_cast<std::size_t>(line - 1)];
        result += cp932 ? toCp932(replacement) : replacement;
        // Continues at the old line end, so the next append copies it unchanged, be it CR LF or
        // LF.
        copied = span.end;
    }
    result.append(old, copied, std::string::npos);
    return writeFileAtomic(path, result);
}

}  // namespace mv
