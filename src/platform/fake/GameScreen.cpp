#include "platform/fake/GameScreen.h"

#include <cstdio>
#include <string>
#include <vector>

#include "recognition/PatternText.h"

namespace mv::GameScreen {

namespace {

void plotColumn(PixelBlock& target, int x, int y, std::uint16_t bits, std::uint32_t ink) {
    if (x < 0 || x >= target.width) {
        return;
    }
    for (int row = 0; row < 16; ++row) {
        if ((bits & (1u << row)) && y + row >= 0 && y + row < target.height) {
            target.at(x, y + row) = ink;
        }
    }
}

// The second font: 5 x 7 shapes on rows 1-7, a blank column either side of them. Digits 0-9,
// then the percent sign.
constexpr const char* kSecondShapes[kGlyphCount][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
    {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"},
};

std::vector<std::uint16_t> secondGlyph(int glyph) {
    std::vector<std::uint16_t> columns(7, 0);
    for (int row = 0; row < 7; ++row) {
        for (int c = 0; c < 5; ++c) {
            if (kSecondShapes[glyph][row][c] == '#') {
                columns[1 + c] = static_cast<std::uint16_t>(columns[1 + c] | 1u << (row + 1));
            }
        }
    }
    return columns;
}

}  // namespace

int drawText(PixelBlock& target, const Settings& settings, int area, int x, int y,
             std::string_view text, std::uint32_t ink, Font font) {
    if (font == Font::Second) {
        for (char c : text) {
            if (c == '.') {
                for (int dx : {1, 2}) {
                    plotColumn(target, x + dx, y, 0b11000000, ink);
                }
                x += 4;
            } else if ((c >= '0' && c <= '9') || c == '%') {
                for (std::uint16_t bits : secondGlyph(c == '%' ? kDelimiterGlyph : c - '0')) {
                    plotColumn(target, x++, y, bits, ink);
                }
            }
        }
        return x;
    }
    const int spacing = area == 1 ? 1 : 0;
    for (char c : text) {
        int glyph = -1;
        if (c >= '0' && c <= '9') {
            glyph = c - '0';
        } else if (c == '%') {
            glyph = kDelimiterGlyph;
        } else if (c == '.') {
            // Sits on the digits' bottom row, one blank column either side.
            const int bottom = area == 0 ? 7 : 9;
            plotColumn(target, x + 1, y, static_cast<std::uint16_t>(1u << bottom), ink);
            x += 3;
            continue;
        } else {
            continue;
        }
        auto pattern = PatternText::parse(settings.ReferencePattern[glyph][area]);
        if (!pattern) {
            continue;
        }
        for (std::uint16_t bits : pattern->columns()) {
            plotColumn(target, x++, y, bits, ink);
        }
        x += spacing;
    }
    return x;
}

std::string levelText(const GameReadings& readings) {
    return std::to_string(readings.level);
}

std::string expText(const GameReadings& readings) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld%%", readings.expHundredths / 100,
                  readings.expHundredths % 100);
    return text;
}

std::string moneyText(const GameReadings& readings) {
    return std::to_string(readings.money);
}

PixelBlock render(const Settings& settings, const GameReadings& readings, int width, int height,
                  Font font) {
    PixelBlock screen(width, height);
    std::fill(screen.pixels.begin(), screen.pixels.end(), kBackground);
    const std::string texts[kAreaCount] = {levelText(readings), expText(readings),
                                           moneyText(readings)};
    for (int area = 0; area < kAreaCount; ++area) {
        const CaptureRect& r = settings.CaptureArea[area];
        drawText(screen, settings, area, r.sx, r.sy, texts[area], kInk[area], font);
    }
    return screen;
}

}  // namespace mv::GameScreen
