#pragma once

#include <functional>
#include <string>

#include "recognition/PatternText.h"

namespace mv {

class ReferenceGlyphs;

// What the reading met at one step of its scan.
enum class ScanStep {
    Position,     // about to compare the glyphs at the next position
    Skipped,      // nothing matched there: moved on by one column
    Digit,        // a digit matched (the last of digits)
    Delimiter,    // the delimiter matched: the number is complete
    NoDelimiter,  // the scan ran out of the area before a delimiter
};

// The outcome of reading a pattern text of an area areaWidth columns wide with an area's glyphs.
struct DigitScan {
    bool digitFound = false;      // some digit lies anywhere in the text
    bool delimited = false;       // the scan ended at the delimiter
    std::string digits;           // the digits matched before the delimiter, leading zeros kept
    long long firstColumn = -1;   // the column the first digit starts in
    long long delimiterEnd = -1;  // the column just after the delimiter (delimited only)
};

// The reading's scan: the leftmost digit anywhere in the text starts it (the lower digit on a
// tie), then glyph after glyph is taken up to the delimiter, skipping one column wherever
// nothing matches, never comparing a glyph that would start in the area's last glyph width.
// observe, when given, is told of every step as it happens.
DigitScan scanDigits(const ReferenceGlyphs& glyphs, const PatternText& pattern, long long areaWidth,
                     const std::function<void(ScanStep, const DigitScan&)>& observe = {});

// What the reading gives for a scan: the digits without leading zeros ("0" for zero), or
// empty when nothing was read (no digit, no delimiter, or a number too large for Fixed).
std::string readingOf(const DigitScan& scan);

}  // namespace mv
