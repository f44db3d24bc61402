/*
 * Checks ReferenceGlyphs against plain string operations on random data. Each round builds a
 * pattern and a full set of references, prepares the glyphs from the settings, and then compares
 * find() with std::string::find and firstEqual() with a substring comparison at every position.
 * The glyphs are prepared from a snapshot of the settings, so the references must be in place
 * before construction. A second test checks that isFor() notices when settings no longer match.
 */
#include <gtest/gtest.h>

#include <random>

#include "recognition/ReferenceGlyphs.h"

namespace mv {
namespace {

// The prepared glyphs must answer exactly as a search in the characters would, wherever the
// reference starts within a column group and whatever the reference holds.
TEST(ReferenceGlyphs, AnswersAsTheCharacterComparisonDoes) {
    // The fixed seed makes each run produce the same rounds, so a failure can be repeated.
    std::mt19937 random(7);
    // Few distinct columns, so that references recur, also across group boundaries.
    const std::uint16_t columnValues[] = {0x0000, 0x0012, 0x3412, 0x3400, 0x01FC, 0x1FC0};
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint16_t> columns(pick(12));
        for (auto& c : columns) {
            c = columnValues[pick(6)];
        }
        const PatternText pattern = PatternText::fromColumns(columns);
        const std::string& text = pattern.text();

        Settings settings;
        settings.PatternSize[0].Width = 1 + pick(3);
        for (int g = 0; g < kGlyphCount; ++g) {
            // A piece of some pattern text, of any length and start, sometimes spoilt.
            std::vector<std::uint16_t> source(1 + pick(6));
            for (auto& c : source) {
                c = columnValues[pick(6)];
            }
            std::string piece = PatternText::fromColumns(source).text();
            // The start may fall inside a column's four digits. The source has at least one
            // column, so pick() never divides by zero here.
            std::size_t from = pick(static_cast<int>(piece.size()));
            std::string reference = piece.substr(from, pick(14));
            if (!reference.empty() && pick(6) == 0) {
                // Pattern text holds only upper-case hexadecimal digits, so a reference spoilt
                // with either letter can match nowhere.
                reference[pick(static_cast<int>(reference.size()))] = pick(2) ? 'c' : 'x';
            }
            settings.ReferencePattern[g][0] = reference;
        }
        const ReferenceGlyphs glyphs(settings, 0);
        const long long window = 4LL * settings.PatternSize[0].Width;

        for (int g = 0; g < kGlyphCount; ++g) {
            const std::string& reference = settings.ReferencePattern[g][0];
            // An empty reference is found at 0, even in an empty text, so it is expected for every
            // limit above 0.
            const std::size_t first = text.find(reference);
            for (long long limit = 0; limit <= static_cast<long long>(text.size()) + 1; ++limit) {
                const long long expected =
                    first != std::string::npos && static_cast<long long>(first) < limit
                        ? static_cast<long long>(first)
                        : -1;
                ASSERT_EQ(glyphs.find(g, pattern, limit), expected)
                    << "text " << text << " reference '" << reference << "' limit " << limit;
            }
        }
        // Positions run past the end on purpose: there the part is empty and equals only an empty
        // reference. Near the end it is shorter than the window: with 8 characters, a window of 8
        // and position 4, only a 4-character reference can match.
        for (long long pos = 0; pos <= static_cast<long long>(text.size()) + 4; ++pos) {
            const std::string part = pos < static_cast<long long>(text.size())
                                         ? text.substr(pos, window)
                                         : std::string();
            for (int from = 0; from < kGlyphCount; ++from) {
                int expected = -1;
                // Counting down leaves the lowest matching glyph at or above from as the last one
                // stored.
                for (int g = kGlyphCount - 1; g >= from; --g) {
                    if (settings.ReferencePattern[g][0] == part) {
                        expected = g;
                    }
                }
                ASSERT_EQ(glyphs.firstEqual(pattern, pos, window, from), expected)
                    << "text " << text << " pos " << pos << " from " << from;
            }
        }
    }
}

TEST(ReferenceGlyphs, KnowsWhenSettingsHaveChanged) {
    Settings settings;
    const ReferenceGlyphs glyphs(settings, 1);
    EXPECT_TRUE(glyphs.isFor(settings, 1));
    EXPECT_FALSE(glyphs.isFor(settings, 2));
    Settings wider = settings;
    wider.PatternSize[1].Width = 5;
    EXPECT_FALSE(glyphs.isFor(wider, 1));
    Settings edited = settings;
    edited.ReferencePattern[kDelimiterGlyph][1] = "030600C901B6024D";
    EXPECT_FALSE(glyphs.isFor(edited, 1));
}

}  // namespace
}  // namespace mv
