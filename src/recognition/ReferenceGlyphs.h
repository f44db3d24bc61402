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
    // Whether glyph g equals the window characters of the text from position pos, the window
    // shorter near the end of the text (empty from its end on).
    bool equalsWindow(int glyph, const PatternText& pattern, long long pos, long long window) const;

  private:
    // The characters of a reference that fall into one column group.
    struct ColumnPart {
        std::uint16_t mask;
        std::uint16_t value;
    };
    // A reference placed at a character offset 0-3 within the first column it covers.
    struct Placement {
        std::vector<ColumnPart> parts;
        std::uint16_t required = 0;  // bits a pattern must have somewhere to hold it
        std::size_t anchor = 0;      // the most selective part, compared first
    };
    struct Glyph {
        std::string text;
        bool hex = true;
        std::array<Placement, 4> at;
    };

    bool occursAt(const Glyph& glyph, const std::vector<std::uint16_t>& columns,
                  long long pos) const;

    int m_area;
    int m_width;
    std::array<Glyph, kGlyphCount> m_glyphs;
};

}  // namespace mv
