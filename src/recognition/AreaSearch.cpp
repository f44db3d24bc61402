/*
 * Locates, for each area that comes with a shown value, the rectangle of a picture in which that
 * value can be read. searchAreas binarizes the picture once per such area into a shared InkMap,
 * then runs one AreaFinder per area on it. The finder slides a strip of column bit patterns down
 * the picture, looks in it for the value's first digit, and confirms a hit by running scanDigits
 * on the columns from there. Of the confirmed places, the one nearest to the area's current
 * position wins.
 */
#include "recognition/AreaSearch.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "recognition/Binarizer.h"
#include "recognition/DigitScan.h"
#include "recognition/PatternText.h"
#include "recognition/ReferenceGlyphs.h"

namespace mv {

namespace {

// Blank columns the game may leave between two digits of one number.
constexpr int kMaxDigitGap = 2;

// Each pixel's ink by every searched area's binarization, one bit per area; inkBits the bits
// some pixel has.
struct InkMap {
    // Indexed like the picture's pixels, row by row.
    std::vector<std::uint8_t> bits;
    std::uint8_t inkBits = 0;
};

InkMap inkMap(const PixelBlock& picture, const Settings& settings,
              const std::array<std::optional<ShownValue>, kAreaCount>& values) {
    InkMap map;
    map.bits.assign(picture.pixels.size(), 0);
    for (int area = 0; area < kAreaCount; ++area) {
        if (!values[area]) {
            continue;
        }
        const Binarizer binarizer(settings.BinarizeThreshold[area], settings.BinarizeMask[area]);
        // The map has one byte per pixel, so this scheme holds at most eight areas. AreaFinder
        // must derive its m_bit the same way.
        const std::uint8_t bit = static_cast<std::uint8_t>(1u << area);
        std::uint8_t any = 0;
        const std::size_t count = picture.pixels.size();
        const std::uint32_t* pixels = picture.pixels.data();
        std::uint8_t* out = map.bits.data();
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t ink =
                static_cast<std::uint8_t>(binarizer.isInk(Binarizer::level(pixels[i])) ? bit : 0);
            out[i] |= ink;
            any |= ink;
        }
        map.inkBits |= any;
    }
    return map;
}

// The columns of a reference pattern; empty when it has none that a capture can hold.
std::vector<std::uint16_t> glyphColumns(const std::string& reference) {
    // A pattern that fails to parse becomes an empty vector, which find() reports as an unknown
    // digit and followsDigit() skips.
    auto parsed = PatternText::parse(reference);
    return parsed ? parsed->columns() : std::vector<std::uint16_t>();
}

// Keeps references to the picture, value, ink map and callback, so it must not outlive them;
// searchAreas uses it as a temporary within one expression.
class AreaFinder {
  public:
    AreaFinder(const PixelBlock& picture, const Settings& settings, int area,
               const ShownValue& value, const InkMap& ink, const AreaOnScreen& onScreen)
        : m_picture(picture),
          m_current(settings.CaptureArea[area]),
          m_value(value),
          m_ink(ink),
          m_onScreen(onScreen),
          m_bit(static_cast<std::uint8_t>(1u << area)),
          m_glyphs(settings, area),
          m_width(settings.PatternSize[area].Width) {
        for (int d = 0; d < kDelimiterGlyph; ++d) {
            m_digits[d] = glyphColumns(settings.ReferencePattern[d][area]);
        }
    }

    AreaMatch find() {
        AreaMatch match;
        const auto first = std::find_if(m_value.characters.begin(), m_value.characters.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
        // Tested before the value itself, so an area without any ink reports NoInk even when its
        // value has no digit.
        if ((m_ink.inkBits & m_bit) == 0) {
            match.outcome = SearchOutcome::NoInk;
            return match;
        }
        if (first == m_value.characters.end()) {
            return match;
        }
        const int digit = *first - '0';
        const std::vector<std::uint16_t>& lead = m_digits[digit];
        if (lead.empty() || m_width <= 0) {
            match.outcome = SearchOutcome::UnknownDigit;
            match.unknownDigit = digit;
            return match;
        }
        // The rectangle keeps the area's full height, but only its top kPatternRows rows take part
        // in matching.
        const int height = std::max(m_current.ey, 1);
        const int rows = std::min(height, Binarizer::kPatternRows);
        const int pictureWidth = m_picture.width;
        const int leadWidth = static_cast<int>(lead.size());
        if (m_picture.height < height || pictureWidth < leadWidth) {
            return match;
        }
        // The most selective column of the first digit is compared first.
        int anchor = 0;
        // The column with the most ink, the leftmost on a tie. Comparing this one column rejects
        // most positions before the whole digit is compared.
        for (int c = 1; c < leadWidth; ++c) {
            if (std::popcount(lead[c]) > std::popcount(lead[anchor])) {
                anchor = c;
            }
        }
        long long bestDistance = std::numeric_limits<long long>::max();
        m_strip.assign(static_cast<std::size_t>(pictureWidth), 0);
        // Loads all but the last row of the first strip; the loop below adds that one at top 0, as
        // it does for every later top.
        for (int r = 0; r < rows - 1; ++r) {
            addRow(r, r);
        }
        for (int top = 0; top + height <= m_picture.height; ++top) {
            // The strip holds rows top .. top + rows - 1, row top as bit 0.
            if (top > 0) {
                // Drops the row above and frees bit rows - 1, which addRow can then OR in. With 12
                // rows, moving to top 1 shifts row 1 into bit 0 and puts row 12 into bit 11.
                for (std::uint16_t& column : m_strip) {
                    column = static_cast<std::uint16_t>(column >> 1);
                }
            }
            addRow(top + rows - 1, rows - 1);
            const std::uint16_t* strip = m_strip.data();
            for (int x = 0; x + leadWidth <= pictureWidth; ++x) {
                // Cheapest test first. followsDigit refuses a start inside a longer number: for
                // the value 15, the 1 in 215 is no candidate.
                if (strip[x + anchor] != lead[anchor] ||
                    !std::equal(lead.begin(), lead.end(), strip + x) || followsDigit(x)) {
                    continue;
                }
                const std::optional<CaptureRect> rect = candidateAt(x, top, height);
                if (!rect) {
                    continue;
                }
                ++match.candidates;
                const long long dx = static_cast<long long>(rect->sx) - m_current.sx;
                const long long dy = static_cast<long long>(rect->sy) - m_current.sy;
                // The strict comparison keeps the first of equally distant places, in order from
                // top to bottom and left to right. The squares are taken in long long to keep them
                // from overflowing an int.
                if (dx * dx + dy * dy < bestDistance) {
                    bestDistance = dx * dx + dy * dy;
                    match.rect = *rect;
                }
            }
        }
        match.outcome = match.candidates > 0 ? SearchOutcome::Found : SearchOutcome::NotFound;
        return match;
    }

  private:
    // Only ORs into the strip, so the given bit must be clear in every column beforehand.
    void addRow(int y, int bit) {
        const std::uint8_t* row = m_ink.bits.data() + static_cast<std::size_t>(y) *
                                                          static_cast<std::size_t>(m_picture.width);
        for (int x = 0; x < m_picture.width; ++x) {
            m_strip[x] =
                static_cast<std::uint16_t>(m_strip[x] | (((row[x] & m_bit) != 0 ? 1u : 0u) << bit));
        }
    }

    // Whether a digit ends at most kMaxDigitGap blank columns before column x.
    bool followsDigit(int x) const {
        for (const std::vector<std::uint16_t>& digit : m_digits) {
            const int width = static_cast<int>(digit.size());
            // Digits without a pattern have width 0 and never enter this loop; without that test
            // an empty range would match everywhere.
            for (int gap = 0; width > 0 && gap <= kMaxDigitGap; ++gap) {
                const int left = x - gap - width;
                if (left >= 0 && std::equal(digit.begin(), digit.end(), m_strip.begin() + left) &&
                    std::all_of(m_strip.begin() + left + width, m_strip.begin() + x,
                                [](std::uint16_t c) { return c == 0; })) {
                    return true;
                }
            }
        }
        return false;
    }

    // The scan of columns [x, x + width) as an area of that width; nullopt unless it reads the
    // value, starting at x.
    std::optional<DigitScan> readsValue(int x, int width) const {
        const PatternText text = PatternText::fromColumns(
            std::vector<std::uint16_t>(m_strip.begin() + x, m_strip.begin() + x + width));
        DigitScan scan = scanDigits(m_glyphs, text, width);
        // A scan that starts later than column 0 is refused, because the rectangle's left edge
        // would then not be the value's first digit.
        if (scan.firstColumn != 0 || readingOf(scan) != m_value.reading) {
            return std::nullopt;
        }
        return scan;
    }

    // Reads twice: a wide scan finds where the delimiter ends, then the rectangle is cut to fit
    // and must still give the same reading.
    std::optional<CaptureRect> candidateAt(int x, int top, int height) const {
        const int characters = static_cast<int>(m_value.characters.size());
        const int room = m_picture.width - x;
        // Room for three characters more than the value has. Three characters at pattern width 8
        // give 6 * 10 = 60 columns, or fewer at the picture's right edge.
        const int generous = std::min(room, (characters + 3) * (m_width + kMaxDigitGap));
        const std::optional<DigitScan> scan = readsValue(x, generous);
        if (!scan) {
            return std::nullopt;
        }
        // Room for one more digit at the pitch the value is drawn with.
        const long long delimiterStart = scan->delimiterEnd - m_width;
        // Columns per character, rounded up. With three characters, width 8 and a delimiter ending
        // at 35, it starts at 27, the pitch is 29 / 3 = 9 and 35 + 9 = 44 columns are wanted. The
        // divisor is at least 1, since find() has already found a digit.
        const long long pitch = (delimiterStart + characters - 1) / characters;
        const long long wanted = scan->delimiterEnd + std::max<long long>(m_width, pitch);
        const int width = static_cast<int>(std::min<long long>(wanted, room));
        // The scan depends on the width, so a changed width has to be read again.
        if (width != generous && !readsValue(x, width)) {
            return std::nullopt;
        }
        const CaptureRect rect{x, top, width, height};
        // An empty callback accepts every place. A rejected place isn't counted as a candidate
        // either.
        if (m_onScreen && !m_onScreen(rect)) {
            return std::nullopt;
        }
        return rect;
    }

    const PixelBlock& m_picture;
    const CaptureRect m_current;
    const ShownValue& m_value;
    const InkMap& m_ink;
    const AreaOnScreen& m_onScreen;
    const std::uint8_t m_bit;
    const ReferenceGlyphs m_glyphs;
    const int m_width;
    // Column patterns of the digits alone, without the delimiter; find() indexes them by digit
    // value.
    std::array<std::vector<std::uint16_t>, kDelimiterGlyph> m_digits;
    // One entry per picture column, with the strip's top row in bit 0. Sixteen bits limit the
    // strip to 16 rows.
    std::vector<std::uint16_t> m_strip;
};

}  // namespace

// Areas without a value stay nullopt in the result, which tells them apart from areas searched
// without success.
std::array<std::optional<AreaMatch>, kAreaCount> searchAreas(
    const PixelBlock& picture, const Settings& settings,
    const std::array<std::optional<ShownValue>, kAreaCount>& values, const AreaOnScreen& onScreen) {
    std::array<std::optional<AreaMatch>, kAreaCount> matches;
    if (picture.empty()) {
        for (int area = 0; area < kAreaCount; ++area) {
            if (values[area]) {
                matches[area] = AreaMatch{SearchOutcome::NoInk, {}, 0, -1};
            }
        }
        return matches;
    }
    const InkMap ink = inkMap(picture, settings, values);
    for (int area = 0; area < kAreaCount; ++area) {
        if (values[area]) {
            matches[area] =
                AreaFinder(picture, settings, area, *values[area], ink, onScreen).find();
        }
    }
    return matches;
}

}  // namespace mv
