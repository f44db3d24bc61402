#include <gtest/gtest.h>

#include "recognition/Binarizer.h"

namespace mv {
namespace {

TEST(Binarizer, LevelWeighsGreenTwiceAndIgnoresTheFourthByte) {
    EXPECT_EQ(Binarizer::level(bgr(10, 20, 30)), 10 + 40 + 30);
    EXPECT_EQ(Binarizer::level(bgr(255, 255, 255) | 0xFF000000u), 1020);
}

TEST(Binarizer, ThreeCasesOfThresholdAndMask) {
    struct Case {
        int threshold, mask, level;
        bool ink;
    };
    const Case cases[] = {
        // no mask: from 4 x threshold up
        {123, -1, 491, false},
        {123, -1, 492, true},
        {215, -1, 859, false},
        {215, -1, 860, true},
        // threshold below mask: the band 480 <= v < 516, brighter pixels are background
        {120, 129, 479, false},
        {120, 129, 480, true},
        {120, 129, 515, true},
        {120, 129, 516, false},
        {120, 129, 520, false},
        {120, 129, 1020, false},
        // threshold at or above mask: v <= 200 or v >= 400
        {100, 50, 0, true},
        {100, 50, 200, true},
        {100, 50, 201, false},
        {100, 50, 399, false},
        {100, 50, 400, true},
        // threshold equal to mask (a hand-edited "129, 129"): the two ranges meet, all is ink
        {129, 129, 0, true},
        {129, 129, 516, true},
        {129, 129, 1020, true},
        // mask 0 still masks: only level 0 is lifted
        {100, 0, 0, true},
        {100, 0, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Binarizer(c.threshold, c.mask).isInk(c.level), c.ink)
            << c.threshold << "/" << c.mask << " level " << c.level;
    }
}

TEST(Binarizer, ColumnBitsCountRowsFromTheTop) {
    PixelBlock block(3, 12);
    const std::uint32_t ink = bgr(255, 255, 255) | 0xFF000000u;
    block.at(0, 0) = ink;
    block.at(1, 2) = ink;
    block.at(1, 8) = ink;
    block.at(2, 11) = ink;
    EXPECT_EQ(Binarizer(123, -1).convert(block).text(), "000101040800");
}

TEST(Binarizer, OnlyTheLastFourDigitsOfATallColumnRemain) {
    // Rows 16 and below would add digits in front; an area may be far taller than 31 rows.
    PixelBlock block(2, 40);
    const std::uint32_t ink = bgr(255, 255, 255);
    for (int r = 0; r < 40; ++r) {
        block.at(0, r) = ink;
    }
    block.at(1, 15) = ink;
    block.at(1, 16) = ink;
    block.at(1, 39) = ink;
    EXPECT_EQ(Binarizer(123, -1).convert(block).text(), "FFFF8000");
}

TEST(Binarizer, DefaultExperienceAreaGivesFourCharactersPerColumn) {
    PixelBlock block(38, 11);
    EXPECT_EQ(Binarizer(120, 129).convert(block).text(), std::string(152, '0'));
    EXPECT_EQ(Binarizer(120, 129).convert(PixelBlock()).text(), "");
    // An area without rows still has its columns, each of them blank.
    EXPECT_EQ(Binarizer(120, 129).convert(PixelBlock(3, 0)).text(), "000000000000");
}

}  // namespace
}  // namespace mv
