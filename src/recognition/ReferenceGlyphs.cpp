#include "recognition/ReferenceGlyphs.h"

#include <algorithm>
#include <bit>

namespace mv {

ReferenceGlyphs::ReferenceGlyphs(const Settings& settings, int area)
    : m_area(area), m_width(settings.PatternSize[area].Width) {
    for (int g = 0; g < kGlyphCount; ++g) {
        Glyph& glyph = m_glyphs[g];
        glyph.text = settings.ReferencePattern[g][area];
        for (char c : glyph.text) {
            glyph.hex = glyph.hex && upperHexDigit(c) >= 0;
        }
        if (!glyph.hex || glyph.text.empty()) {
            continue;
        }
        for (std::size_t offset = 0; offset < 4; ++offset) {
            Placement& placement = glyph.at[offset];
            placement.columnCount = static_cast<long long>((offset + glyph.text.size() + 3) / 4);
            placement.parts.assign(2 * placement.columnCount, 0);
            for (std::size_t i = 0; i < glyph.text.size(); ++i) {
                const std::size_t nibble = offset + i;
                const int shift = 4 * (3 - static_cast<int>(nibble % 4));
                std::uint16_t& mask = placement.parts[2 * (nibble / 4)];
                std::uint16_t& value = placement.parts[2 * (nibble / 4) + 1];
                mask = static_cast<std::uint16_t>(mask | 0xF << shift);
                value = static_cast<std::uint16_t>(value | upperHexDigit(glyph.text[i]) << shift);
            }
            int best = -1;
            for (long long k = 0; k < placement.columnCount; ++k) {
                const std::uint16_t value = placement.parts[2 * k + 1];
                placement.required |= value;
                if (std::popcount(value) > best) {
                    best = std::popcount(value);
                    placement.anchor = k;
                    placement.anchorMask = placement.parts[2 * k];
                    placement.anchorValue = value;
                }
            }
        }
    }
}

bool ReferenceGlyphs::isFor(const Settings& settings, int area) const {
    if (area != m_area || settings.PatternSize[area].Width != m_width) {
        return false;
    }
    for (int g = 0; g < kGlyphCount; ++g) {
        if (settings.ReferencePattern[g][area] != m_glyphs[g].text) {
            return false;
        }
    }
    return true;
}

namespace {

bool holdsFrom(const std::vector<std::uint16_t>& parts, const std::uint16_t* columns) {
    for (std::size_t k = 0; k < parts.size(); k += 2) {
        if ((columns[k / 2] & parts[k]) != parts[k + 1]) {
            return false;
        }
    }
    return true;
}

}  // namespace

long long ReferenceGlyphs::find(int glyph, const PatternText& pattern, long long limit) const {
    const Glyph& g = m_glyphs[glyph];
    if (g.text.empty()) {
        return limit > 0 ? 0 : -1;
    }
    if (!g.hex) {
        return -1;
    }
    const std::vector<std::uint16_t>& columns = pattern.columns();
    const long long columnCount = static_cast<long long>(columns.size());
    long long best = limit;
    for (long long offset = 0; offset < 4; ++offset) {
        const Placement& placement = g.at[offset];
        if ((placement.required & ~pattern.inkBits()) != 0) {
            continue;  // some column of it has a bit no column of the pattern has
        }
        // First columns c with 4c + offset < best, and room for the whole reference.
        const long long end = std::min(columnCount - placement.columnCount + 1,
                                       best > offset ? (best - offset + 3) / 4 : 0);
        const std::uint16_t* anchor = columns.data() + placement.anchor;
        for (long long c = 0; c < end; ++c) {
            if ((anchor[c] & placement.anchorMask) == placement.anchorValue &&
                holdsFrom(placement.parts, columns.data() + c)) {
                best = 4 * c + offset;
                break;
            }
        }
    }
    return best < limit ? best : -1;
}

int ReferenceGlyphs::firstEqual(const PatternText& pattern, long long pos, long long window,
                                int fromGlyph) const {
    const long long length = static_cast<long long>(pattern.text().size());
    const long long available = pos < length ? std::min(window, length - pos) : 0;
    const std::uint16_t* columns = pattern.columns().data();
    for (int g = fromGlyph; g < kGlyphCount; ++g) {
        const Glyph& glyph = m_glyphs[g];
        if (static_cast<long long>(glyph.text.size()) != available) {
            continue;
        }
        if (glyph.text.empty()) {
            return g;
        }
        // Equal lengths: the window lies within the text, so its columns exist.
        const Placement& placement = glyph.at[pos % 4];
        const std::uint16_t* first = columns + pos / 4;
        if (glyph.hex &&
            (first[placement.anchor] & placement.anchorMask) == placement.anchorValue &&
            holdsFrom(placement.parts, first)) {
            return g;
        }
    }
    return -1;
}

}  // namespace mv
