#include "recognition/DigitScan.h"

#include <optional>

#include "app/Fixed.h"
#include "config/Settings.h"
#include "recognition/ReferenceGlyphs.h"

namespace mv {

DigitScan scanDigits(const ReferenceGlyphs& glyphs, const PatternText& pattern, long long areaWidth,
                     const std::function<void(ScanStep, const DigitScan&)>& observe) {
    const auto tell = [&observe](ScanStep step, const DigitScan& scan) {
        if (observe) {
            observe(step, scan);
        }
    };
    const long long length = static_cast<long long>(pattern.text().size());
    const long long glyphLength = 4LL * glyphs.width();
    const long long scanBound = 4LL * (areaWidth - glyphs.width());

    // Positions are 1-based character positions; the leftmost digit wins, the lower on a tie.
    long long start = length;
    int digit = 0;
    for (int g = 0; g < kDelimiterGlyph; ++g) {
        long long found = glyphs.find(g, pattern, start - 1);
        if (found >= 0) {
            start = found + 1;
            digit = g;
        }
    }
    DigitScan scan;
    if (start == length) {
        return scan;
    }
    scan.digitFound = true;
    scan.firstColumn = (start - 1) / 4;
    long long pos = start;
    while (true) {
        // A glyph narrower than one column could never move the scan on.
        if (pos > scanBound || glyphLength <= 0) {
            tell(ScanStep::NoDelimiter, scan);
            scan.digits.clear();
            return scan;
        }
        tell(ScanStep::Position, scan);
        if (pos != start) {
            digit = 0;
        }
        const int matched = glyphs.firstEqual(pattern, pos - 1, glyphLength, digit);
        if (matched < 0) {
            pos += 4;
            tell(ScanStep::Skipped, scan);
        } else if (matched == kDelimiterGlyph) {
            scan.delimited = true;
            scan.delimiterEnd = (pos - 1 + glyphLength + 3) / 4;
            tell(ScanStep::Delimiter, scan);
            return scan;
        } else {
            scan.digits += static_cast<char>('0' + matched);
            pos += glyphLength;
            tell(ScanStep::Digit, scan);
        }
    }
}

std::string readingOf(const DigitScan& scan) {
    if (!scan.delimited || scan.digits.empty()) {
        return {};
    }
    const std::optional<Fixed> value = Fixed::parse(scan.digits);
    return value ? value->toString() : std::string();
}

}  // namespace mv
