#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/Settings.h"
#include "platform/PixelBlock.h"

namespace mv {

// What the game shows: the three numbers the program reads.
struct GameReadings {
    int level = 1;
    long long expHundredths = 0;  // 12.34 % is 1234
    long long money = 0;
};

// The game client's screen as the program sees it: the numbers drawn in the game's glyphs
// (the reference patterns of settings) at the capture areas of settings, in colours that the
// default binarization reads as ink, on a dark background.
namespace GameScreen {

// The glyphs the game draws with: its standard font (the reference patterns of the settings),
// or a second one of other shapes, 7 columns wide in every area, as another version of the
// game or another screen size might show.
enum class Font { Standard, Second };

inline constexpr std::uint32_t kBackground = bgr(16, 16, 40);
// Ink per area: level and money bright (above their thresholds), experience a mid grey inside
// the band between its threshold and its mask.
inline constexpr std::uint32_t kInk[kAreaCount] = {bgr(255, 255, 255), bgr(120, 130, 120),
                                                   bgr(255, 240, 160)};

// Draws text with area's glyphs with its top-left at x, y. In the standard font: digits as
// their reference patterns, '%' as the experience delimiter, '.' as a one-pixel point that
// matches no glyph; experience glyphs get one blank column after each, as the game spaces
// them, the others carry their spacing in their own blank columns. In the second font every
// glyph carries its spacing, '.' is a 2 x 2 dot. Returns the column after the last one drawn.
int drawText(PixelBlock& target, const Settings& settings, int area, int x, int y,
             std::string_view text, std::uint32_t ink, Font font = Font::Standard);

// A busy scene of the game's world, as the client area around the numbers looks: colour
// gradients with noise, bright enough in places to be ink by every area's binarization, and
// specks of each area's ink colour. The same seed gives the same scene.
PixelBlock busyScene(int width, int height, unsigned seed);
// Fills a plain panel in the background colour, as the game draws its numbers on one; the
// part inside target.
void clearPanel(PixelBlock& target, int x, int y, int width, int height);

// Where a scene shows the three numbers (each area's default rectangle moved to its place) and
// a decoy: a number in the level's font that is not the level, one digit more or one different.
struct Layout {
    std::array<CaptureRect, kAreaCount> areas;
    int decoyX = 0;
    int decoyY = 0;
    std::string decoyText;
};
// Places of their own for the numbers and the decoy, none overlapping another's panel.
Layout randomLayout(const GameReadings& readings, int width, int height, unsigned seed);
// A busy scene with the readings and the decoy drawn at the layout's places, each on a panel.
PixelBlock renderLayout(const GameReadings& readings, const Layout& layout, int width, int height,
                        unsigned seed);

// The texts the game writes: "125", "56.78%", "1234567".
std::string levelText(const GameReadings& readings);
std::string expText(const GameReadings& readings);
std::string moneyText(const GameReadings& readings);

// A client area of width x height with the three readings drawn at their capture areas.
PixelBlock render(const Settings& settings, const GameReadings& readings, int width = 800,
                  int height = 600, Font font = Font::Standard);

}  // namespace GameScreen

}  // namespace mv
