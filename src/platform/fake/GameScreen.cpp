/*
 * Draws synthetic game screens whose numbers are known beforehand. Readings become texts, drawText
 * turns each character into glyph columns, and plotColumn sets the pixels, clipped to the target.
 * render puts the texts on a plain background at the capture areas of the settings, while
 * renderLayout puts them on cleared panels in a noisy scene, at places that randomLayout chose.
 * The random parts draw from a generator seeded by the caller, so changing the number or order of
 * draws changes the picture that a seed gives.
 */
#include "platform/fake/GameScreen.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "recognition/PatternText.h"

namespace mv::GameScreen {

namespace {

// Draws one glyph column downwards from y: bit 0 is the top row and bit 15 the lowest. Clear bits
// leave the target as it was, so text does not erase what lies under it.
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

// Turns the row strings into column masks, the form plotColumn takes. The shape moves one column
// right and one row down, which leaves columns 0 and 6 and row 0 blank. The middle column of "1"
// is set in all seven rows, so columns[3] becomes 0b11111110.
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
                    // Bits 6 and 7 are the two lowest rows of this font's digits. The dot fills
                    // columns 1 and 2 of the 4 it takes, leaving a blank one on either side.
                    plotColumn(target, x + dx, y, 0b11000000, ink);
                }
                x += 4;
            } else if ((c >= '0' && c <= '9') || c == '%') {
                // Characters other than digits, '.' and '%' draw nothing and take no width.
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
            // The digits end on row 7 in area 0 and on row 9 in the others.
            plotColumn(target, x + 1, y, static_cast<std::uint16_t>(1u << bottom), ink);
            x += 3;
            continue;
        } else {
            continue;
        }
        auto pattern = PatternText::parse(settings.ReferencePattern[glyph][area]);
        // A pattern that does not parse is left out without any width, so the glyphs after it move
        // left.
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

PixelBlock busyScene(int width, int height, unsigned seed) {
    PixelBlock scene(width, height);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(0, 63);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int n = noise(random);
            // The noise of 0 to 63 is shared by blue-green-red's first two arguments, and the
            // remainders keep each argument in range: the first and third below 256, the second
            // below 200.
            scene.at(x, y) = bgr((x / 5 + n) % 256, (y / 4 + n) % 200, (x + y) / 9 % 256);
        }
    }
    // A distribution needs its upper bound at or above its lower one, so an empty scene gets no
    // specks.
    if (width > 0 && height > 0) {
        std::uniform_int_distribution<int> xs(0, width - 1);
        std::uniform_int_distribution<int> ys(0, height - 1);
        // One speck for every 40 pixels, 12000 in an 800 x 600 scene, cycling through the ink
        // colours; several may land on the same pixel.
        for (int i = 0; i < width * height / 40; ++i) {
            scene.at(xs(random), ys(random)) = kInk[i % kAreaCount];
        }
    }
    return scene;
}

void clearPanel(PixelBlock& target, int x, int y, int width, int height) {
    for (int py = std::max(y, 0); py < std::min(y + height, target.height); ++py) {
        for (int px = std::max(x, 0); px < std::min(x + width, target.width); ++px) {
            target.at(px, py) = kBackground;
        }
    }
}

namespace {
// Every number's panel fits a cell of this size; each cell holds at most one.
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 24;
constexpr int kPanelWidth = 60;
}  // namespace

// Shuffles the numbers of the grid's cells and gives the areas and the decoy one each from the
// front. The panels stay apart only while the grid has at least kAreaCount + 1 cells; with fewer,
// the remainder in place makes them share.
Layout randomLayout(const GameReadings& readings, int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    const int columns = std::max(width / kCellWidth, 1);
    const int rows = std::max(height / kCellHeight, 1);
    std::vector<int> cells(static_cast<std::size_t>(columns * rows));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = static_cast<int>(i);
    }
    std::shuffle(cells.begin(), cells.end(), random);
    // Texts start 2 to 38 columns into the cell. Panels begin 2 columns earlier and are 60 wide,
    // so they end by column 96 of 100.
    std::uniform_int_distribution<int> dx(2, kCellWidth - kPanelWidth - 2);
    // Likewise 2 to 10 rows down: a panel 16 high, begun 2 rows earlier, ends by row 24, the
    // cell's height.
    std::uniform_int_distribution<int> dy(2, kCellHeight - 14);
    const auto place = [&](int n, int& x, int& y) {
        // The remainder gives the column and the quotient the row: with 8 columns, cell 11 is
        // column 3 of row 1, so its corner is at 300, 24.
        x = cells[static_cast<std::size_t>(n) % cells.size()] % columns * kCellWidth + dx(random);
        y = cells[static_cast<std::size_t>(n) % cells.size()] / columns * kCellHeight + dy(random);
    };
    Layout layout;
    // Only the positions change below; the rectangles keep their default sizes.
    layout.areas = Settings{}.CaptureArea;
    for (int area = 0; area < kAreaCount; ++area) {
        place(area, layout.areas[area].sx, layout.areas[area].sy);
    }
    place(kAreaCount, layout.decoyX, layout.decoyY);
    const std::string level = levelText(readings);
    // For level 125 these are "126", "9125" and "1257".
    const std::string decoys[] = {std::to_string(readings.level + 1), "9" + level, level + "7"};
    layout.decoyText = decoys[random() % 3];
    return layout;
}

PixelBlock renderLayout(const GameReadings& readings, const Layout& layout, int width, int height,
                        unsigned seed) {
    PixelBlock scene = busyScene(width, height, seed);
    const Settings settings;
    const std::string texts[kAreaCount] = {levelText(readings), expText(readings),
                                           moneyText(readings)};
    for (int area = 0; area < kAreaCount; ++area) {
        const CaptureRect& r = layout.areas[area];
        // Cleared before drawing, since noise and specks between the strokes would otherwise mix
        // with the glyphs. The panel leaves a margin of 2 above and to the left of the text.
        clearPanel(scene, r.sx - 2, r.sy - 2, kPanelWidth, 16);
        drawText(scene, settings, area, r.sx, r.sy, texts[area], kInk[area]);
    }
    clearPanel(scene, layout.decoyX - 2, layout.decoyY - 2, kPanelWidth, 16);
    drawText(scene, settings, 0, layout.decoyX, layout.decoyY, layout.decoyText, kInk[0]);
    return scene;
}

std::string levelText(const GameReadings& readings) {
    return std::to_string(readings.level);
}

std::string expText(const GameReadings& readings) {
    char text[32];
    // The two-digit remainder keeps its leading zero: 1205 gives "12.05%", not "12.5%".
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
