#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/Settings.h"
#include "recognition/PatternText.h"

namespace mv {

// The eleven reference glyphs of one capture area, prepared so that the reading compares
// column values instead of characters. The answers are those of the character comparison:
// a reference occurs wherever its characters do, also at a position inside a column group,
// and a reference that is not upper-case hexadecimal occurs nowhere but as the empty text.
class ReferenceGlyphs {
  public:
    ReferenceGlyphs(const Settings& settings, int area);

    // Whether these are still the area's references and glyph width in settings.
    bool isFor(const Settings& settings, int area) const;
    int width() const { return m_width; }

    // 0-based character position of the first occurrence of glyph g in the pattern's text, if
    // it is below limit; -1 otherwise.
    long long find(int glyph, const PatternText& pattern, long long limit) const;
    // The first glyph from fromGlyph on that equals the window characters of the text from
    // position pos >= 0 (fewer near the end of the text, none from its end on); -1 when none
    // does.
    int firstEqual(const PatternText& pattern, long long pos, long long window,
                   int fromGlyph) const;

  private:
    // A reference placed at a character offset 0-3 within the first column it covers: for
    // each column it covers, the mask of its characters there and their value.
    struct Placement {
        std::vector<std::uint16_t> parts;  // mask, value, mask, value, ...
        long long columnCount = 0;
        std::uint16_t required = 0;  // bits a pattern must have somewhere to hold it
        long long anchor = 0;        // the most selective column, compared first
        std::uint16_t anchorMask = 0;
        std::uint16_t anchorValue = 0;
    };
    struct Glyph {
        std::string text;
        bool hex = true;
        std::array<Placement, 4> at;
    };

    int m_area;
    int m_width;
    std::array<Glyph, kGlyphCount> m_glyphs;
};

}  // namespace mv
