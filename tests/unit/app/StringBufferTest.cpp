/*
 * Checks a growing text buffer whose length and capacity count characters, not bytes. Appending
 * and replacing the text both enlarge it when needed, and a shorter text does not shrink it.
 * Capacity can also be written directly, which may cut the text. The length stays below the
 * capacity throughout.
 */
#include "app/StringBuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace mv {
namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

TEST(StringBuffer, StartsEmptyWith1024AndIgnoresEmptyAppends) {
    StringBuffer b;
    EXPECT_EQ(b.BufferSize(), 1024);
    EXPECT_EQ(b.length(), 0);
    EXPECT_EQ(b.Text(), "");
    b.Append("x");
    b.Append("");
    b.Append2("", "");
    EXPECT_EQ(b.length(), 1);
    EXPECT_EQ(b.BufferSize(), 1024);
    EXPECT_EQ(b.Text(), "x");
}

// 1023 characters still fit in 1024, but 1024 would leave nothing spare and add a step, giving
// 1280. For 2000 characters four steps are needed: 1024 + 4 * 256 = 2048.
TEST(StringBuffer, GrowsIn256CharacterStepsUntilLengthIsBelowCapacity) {
    struct Case {
        int chars;
        int capacity;
    } cases[] = {{1023, 1024}, {1024, 1280}, {1279, 1280}, {1280, 1536}, {2000, 2048}};
    for (const Case& c : cases) {
        StringBuffer appended;
        appended.Append(std::string(c.chars, 'a'));
        EXPECT_EQ(appended.BufferSize(), c.capacity) << c.chars;
        EXPECT_EQ(appended.length(), c.chars);

        // Characters, not bytes: each of these takes three bytes of UTF-8.
        StringBuffer wide;
        wide.Text(repeat("あ", c.chars));
        EXPECT_EQ(wide.BufferSize(), c.capacity) << c.chars;
        EXPECT_EQ(wide.Text(), repeat("あ", c.chars));
    }
}

TEST(StringBuffer, AppendsKeepTheirOrderAcrossGrowth) {
    StringBuffer b;
    b.Append(std::string(1000, '.'));
    b.Append2("ab", std::string(30, 'c'));
    b.AppendLF("行");
    b.Append2LF("", "z");
    EXPECT_EQ(b.Text(), std::string(1000, '.') + "ab" + std::string(30, 'c') + "行\r\nz\r\n");
    // Each LF variant adds CR and LF, so both short lines count 3. The sum of 1038 passes 1024 and
    // costs one step.
    EXPECT_EQ(b.length(), 1000 + 32 + 3 + 3);
    EXPECT_EQ(b.BufferSize(), 1280);

    // A shorter text replaces the content and keeps the capacity.
    b.Text("abc");
    EXPECT_EQ(b.Text(), "abc");
    EXPECT_EQ(b.BufferSize(), 1280);
}

TEST(StringBuffer, BufferSizeWrite) {
    StringBuffer b;
    b.Text("hello");
    // Writing 0 gives the starting capacity of 1024 rather than an empty buffer.
    b.BufferSize(0);
    EXPECT_EQ(b.BufferSize(), 1024);
    b.BufferSize(1024);
    EXPECT_EQ(b.BufferSize(), 1024);
    b.BufferSize(1500);
    EXPECT_EQ(b.BufferSize(), 1500);
    EXPECT_EQ(b.Text(), "hello");
    // Cutting below the text keeps one spare character.
    b.BufferSize(3);
    EXPECT_EQ(b.BufferSize(), 3);
    EXPECT_EQ(b.Text(), "he");
    b.Append("y");
    // Growth adds 256 to the current capacity instead of rounding to a multiple: "hey" needs more
    // than 3, so 3 + 256 = 259.
    EXPECT_EQ(b.BufferSize(), 259);
    EXPECT_EQ(b.Text(), "hey");
}

}  // namespace
}  // namespace mv
