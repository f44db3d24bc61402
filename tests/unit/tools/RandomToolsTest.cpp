#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/Random.h"
#include "app/TextFile.h"
#include "tools/RandomTools.h"

namespace mv {
namespace {

// The numbers of one list line: four spaces, then five-character columns.
std::vector<int> columns(const std::string& line) {
    EXPECT_EQ(line.substr(0, 4), "    ");
    EXPECT_EQ((line.size() - 4) % 5, 0u) << line;
    std::vector<int> numbers;
    for (std::size_t at = 4; at + 5 <= line.size(); at += 5) {
        const std::string column = line.substr(at, 5);
        EXPECT_EQ(column.find_first_not_of(' '), column.find_last_of(' ') + 1) << column;
        numbers.push_back(std::stoi(column));
    }
    return numbers;
}

TEST(RandomTools, RandomIntegerStaysWithinOneToRange) {
    Random random;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int two = RandomInteger(random, 2, 1);
        ASSERT_TRUE(two == 1 || two == 2) << two;
        seen.insert(two);
        const int wide = RandomInteger(random, 32000, 1);
        ASSERT_GE(wide, 1);
        ASSERT_LE(wide, 32000);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(RandomTools, SequenceLayout) {
    struct Case {
        int n;
        std::vector<std::size_t> lineCounts;  // numbers per list line
    };
    const Case cases[] = {
        {10, {10, 0}},  // a multiple of ten ends with a line of four spaces
        {128, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 8}},
        {2, {2}},
    };
    Random random;
    for (const Case& c : cases) {
        const std::string text = RandomSequence(random, c.n, 1, 10, 4);
        const std::vector<std::string> lines = splitLines(text);
        ASSERT_EQ(lines.size(), c.lineCounts.size() + 1) << c.n;
        EXPECT_EQ(lines[0], "  1 ～ " + std::to_string(c.n) + " の範囲の乱数列は以下のとおりです");
        std::vector<int> all;
        for (std::size_t i = 0; i < c.lineCounts.size(); ++i) {
            std::vector<int> line = columns(lines[i + 1]);
            EXPECT_EQ(line.size(), c.lineCounts[i]) << c.n << " line " << i;
            all.insert(all.end(), line.begin(), line.end());
        }
        std::vector<int> sorted = all;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(static_cast<std::size_t>(c.n));
        for (int i = 0; i < c.n; ++i) {
            expected[static_cast<std::size_t>(i)] = i + 1;
        }
        EXPECT_EQ(sorted, expected) << c.n;
        // In random order: a hundred and twenty-eight in order would be no permutation at all.
        if (c.n == 128) {
            EXPECT_NE(all, expected);
        }
    }
}

}  // namespace
}  // namespace mv
