/*
 * Checks where the overlay panel is placed within the game's client area: in the requested corner,
 * nowhere if the area is too small, or moved aside if a capture area is in the way. Client area
 * and result are in screen coordinates, while capture areas are relative to the client area.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "forms/OverlayPlace.h"

namespace mv {
namespace {

// A client area of 800 x 600 at 100, 50 on the screen; the panel 200 x 60, 8 px from the edges.
constexpr WindowRect kClient{100, 50, 800, 600};
constexpr std::array<CaptureRect, kAreaCount> kNoAreas{};

// Corners count from the top left: 0 and 1 are the top left and right, 2 and 3 the bottom left and
// right. Corner 3 gives 100 + 800 - 200 - 8 = 692 and 50 + 600 - 60 - 8 = 582.
TEST(OverlayPlace, EachCornerInsideTheClientArea) {
    struct Case {
        int corner;
        int left;
        int top;
    };
    const Case cases[] = {
        {0, 108, 58},
        {1, 100 + 800 - 200 - 8, 58},
        {2, 108, 50 + 600 - 60 - 8},
        {3, 692, 582},
    };
    for (const Case& c : cases) {
        const auto place = placeOverlay(kClient, 200, 60, c.corner, 8, kNoAreas);
        ASSERT_TRUE(place) << c.corner;
        EXPECT_EQ(place->rect.left, c.left) << c.corner;
        EXPECT_EQ(place->rect.top, c.top) << c.corner;
        EXPECT_EQ(place->rect.width, 200);
        EXPECT_EQ(place->rect.height, 60);
        EXPECT_FALSE(place->slid);
    }
}

TEST(OverlayPlace, AClientAreaTooSmallForThePanelHasNone) {
    // The margin is needed on both sides: 200 + 2 * 8 = 216 across and 60 + 2 * 8 = 76 down, so
    // one pixel less either way leaves no place.
    EXPECT_TRUE(placeOverlay({0, 0, 216, 76}, 200, 60, 1, 8, kNoAreas)) << "just fits";
    EXPECT_FALSE(placeOverlay({0, 0, 215, 76}, 200, 60, 1, 8, kNoAreas));
    EXPECT_FALSE(placeOverlay({0, 0, 216, 75}, 200, 60, 1, 8, kNoAreas));
    EXPECT_FALSE(placeOverlay({}, 200, 60, 1, 8, kNoAreas)) << "a game that is gone";
}

// Where the corner holds a capture area, the panel slides along the top or bottom edge past
// it, then along the side; it never lands on an area.
TEST(OverlayPlace, ItSlidesOffTheCaptureAreas) {
    struct Case {
        const char* name;
        int corner;
        std::array<CaptureRect, kAreaCount> areas;
        std::optional<std::pair<int, int>> at;  // client coordinates; none: no free place
        // Not read in the row without a place.
        bool slid = true;
    };
    // With two areas side by side, the panel starts at 592, moves left to 700 - 200 = 500, still
    // meets the area at 560 to 660, and ends at 560 - 200 = 360. In the last row only the top edge
    // and the left side are tried: the spot at 300, 30 would be free, yet no place is expected.
    const Case cases[] = {
        {"an area elsewhere", 1, {{{10, 300, 50, 10}}}, std::pair{592, 8}, false},
        {"touching is not covering", 1, {{{582, 8, 10, 10}}}, std::pair{592, 8}, false},
        {"one area in the corner", 1, {{{700, 20, 50, 10}}}, std::pair{500, 8}},
        {"two areas side by side", 1, {{{700, 20, 50, 10}, {560, 10, 100, 12}}}, std::pair{360, 8}},
        {"from the left", 0, {{{0, 0, 150, 30}, {200, 0, 20, 30}}}, std::pair{220, 8}},
        {"a bottom corner", 3, {{{650, 560, 100, 30}}}, std::pair{450, 532}},
        {"a band across the top: down the side", 1, {{{0, 0, 800, 30}}}, std::pair{592, 30}},
        {"bands across and down", 0, {{{0, 0, 800, 30}, {0, 0, 300, 600}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto place = placeOverlay(kClient, 200, 60, c.corner, 8, c.areas);
        ASSERT_EQ(place.has_value(), c.at.has_value()) << c.name;
        if (!place)
            continue;
        // Converts the screen position back to client coordinates, in which the table is written.
        EXPECT_EQ(place->rect.left - kClient.left, c.at->first) << c.name;
        EXPECT_EQ(place->rect.top - kClient.top, c.at->second) << c.name;
        EXPECT_EQ(place->slid, c.slid) << c.name;
    }
}

}  // namespace
}  // namespace mv
