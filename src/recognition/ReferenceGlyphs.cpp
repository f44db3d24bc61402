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
            placement.parts.assign((offset + glyph.text.size() + 3) / 4, ColumnPart{0, 0});
            for (std::size_t i = 0; i < glyph.text.size(); ++i) {
                std::size_t nibble = offset + i;
                int shift = 4 * (3 - static_cast<int>(nibble % 4));
                ColumnPart& part = placement.parts[nibble / 4];
                part.mask = static_cast<std::uint16_t>(part.mask | 0xF << shift);
                part.value =
                    static_cast<std::uint16_t>(part.value | upperHexDigit(glyph.text[i]) << shift);
            }
            int best = -1;
            for (std::size_t k = 0; k < placement.parts.size(); ++k) {
                placement.required |= placement.parts[k].value;
                int bits = std::popcount(placement.parts[k].value);
                if (bits > best) {
                    best = bits;
                    placement.anchor = k;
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

bool ReferenceGlyphs::occursAt(const Glyph& glyph, const std::vector<std::uint16_t>& columns,
                               long long pos) const {
    if (glyph.text.empty()) {
        return true;
    }
    if (!glyph.hex || pos < 0) {
        return false;
    }
    const Placement& placement = glyph.at[pos % 4];
    const std::size_t first = static_cast<std::size_t>(pos / 4);
    if (first + placement.parts.size() > columns.size()) {
        return false;
    }
    const ColumnPart& anchor = placement.parts[placement.anchor];
    if ((columns[first + placement.anchor] & anchor.mask) != anchor.value) {
        return false;
    }
    for (std::size_t k = 0; k < placement.parts.size(); ++k) {
        if ((columns[first + k] & placement.parts[k].mask) != placement.parts[k].value) {
            return false;
        }
    }
    return true;
}

long long ReferenceGlyphs::find(int glyph, const PatternText& pattern, long long limit) const {
    const Glyph& g = m_glyphs[glyph];
    if (g.text.empty()) {
        return limit > 0 ? 0 : -1;
    }
    if (!g.hex) {
        return -1;
    }
    const std::vector<std::uint16_t>& columns = pattern.columns();
    long long best = limit;
    for (long long offset = 0; offset < 4; ++offset) {
        const Placement& placement = g.at[offset];
        if ((placement.required & ~pattern.inkBits()) != 0) {
            continue;  // some column of it has a bit no column of the pattern has
        }
        const long long lastFirst =
            static_cast<long long>(columns.size()) - static_cast<long long>(placement.parts.size());
        for (long long c = 0; c <= lastFirst && 4 * c + offset < best; ++c) {
            if (occursAt(g, columns, 4 * c + offset)) {
                best = 4 * c + offset;
                break;
            }
        }
    }
    return best < limit ? best : -1;
}

bool ReferenceGlyphs::equalsWindow(int glyph, const PatternText& pattern, long long pos,
                                   long long window) const {
    const Glyph& g = m_glyphs[glyph];
    const long long length = static_cast<long long>(pattern.text().size());
    const long long available = pos < length ? std::min(window, length - pos) : 0;
    if (static_cast<long long>(g.text.size()) != available) {
        return false;
    }
    return occursAt(g, pattern.columns(), pos);
}

}  // namespace mv
