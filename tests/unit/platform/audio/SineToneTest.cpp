#include "platform/audio/SineTone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace mv {
namespace {

// The tones the program plays: the length in samples, the pitch by the sign changes, a loud
// middle and quiet ends.
TEST(SineTone, HasItsLengthPitchAndSoftEnds) {
    struct Case {
        int hz;
        int ms;
    };
    for (const Case& c : {Case{500, 75}, Case{2000, 200}}) {
        SCOPED_TRACE(std::to_string(c.hz) + " Hz " + std::to_string(c.ms) + " ms");
        const auto samples = sineTone(c.hz, c.ms, kToneRate);
        ASSERT_EQ(samples.size(), kToneRate * static_cast<unsigned>(c.ms) / 1000);
        int changes = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            changes += (samples[i - 1] < 0) != (samples[i] < 0);
        }
        const int expected = 2 * c.hz * c.ms / 1000;
        EXPECT_NEAR(changes, expected, 2);
        const auto loudest = *std::max_element(samples.begin(), samples.end());
        EXPECT_GT(loudest, 11000);
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 200);
    }
}

TEST(SineTone, NothingForNoPitchOrNoLength) {
    EXPECT_TRUE(sineTone(0, 75, kToneRate).empty());
    EXPECT_TRUE(sineTone(500, 0, kToneRate).empty());
    EXPECT_TRUE(sineTone(-500, 75, kToneRate).empty());
}

}  // namespace
}  // namespace mv
