/*
 * Drives small run-time helpers through recording and fake ports: the capture beep, the message
 * popup, the column width of text, and the random generator with its clock seeding. The popup and
 * seeding tests build a FakeApp, call the helper on its app, then read the result from the fake
 * port or from the app's own state. Both random tests collect their numbers through draws, which
 * advances the generator it is given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/FakeApp.h"
#include "run/CaptureBeep.h"
#include "app/Cp932.h"
#include "run/Popup.h"
#include "app/Random.h"

namespace mv {
namespace {

using Played = RecordingSound::Played;

TEST(CaptureBeep, FollowsTheBeepTable) {
    struct Case {
        int beep;
        std::vector<Played> played;
    } cases[] = {
        {0, {}},
        {1, {{true, 0, 0}}},
        {2, {{false, 500, 75}}},
        {3, {{false, 2000, 75}}},
        {4, {{false, 500, 200}}},
        {5, {{false, 2000, 200}}},
        {6, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each row keeps the sounds of one case out of the next. Values
        // outside 1 to 5, negative ones included, must record nothing.
        RecordingSound sound;
        CaptureBeep(sound, c.beep);
        EXPECT_EQ(sound.played(), c.played) << c.beep;
    }
}

TEST(Popup, ShowsWithTheDefaultCaptionAndTracksPopupShown) {
    test::FakeApp t("/unused");
    ShowPopupMessage(t.app, "ゲームが見つかりません", "", 14);
    EXPECT_TRUE(t.app.PopupShown);
    EXPECT_TRUE(t.popup.visible());
    // An empty caption selects the default one, which ends in a space.
    EXPECT_EQ(t.popup.caption(), "メッセージ ");
    EXPECT_EQ(t.popup.text(), "ゲームが見つかりません");
    EXPECT_EQ(t.popup.fontSize(), 14);

    ShowPopupMessage(t.app, "x", "題", 9);
    EXPECT_EQ(t.popup.caption(), "題");
    HidePopupMessage(t.app);
    EXPECT_FALSE(t.app.PopupShown);
    EXPECT_FALSE(t.popup.visible());
}

TEST(DisplayWidth, CountsTheDoubleByteRule) {
    EXPECT_EQ(DisplayWidth("abc \r\n"), 6);
    EXPECT_EQ(DisplayWidth("ｱｲｳﾟ"), 4);
    // Five full-width characters take two columns each. Half-width katakana take one, their
    // separate sound marks included, and so do CR and LF.
    EXPECT_EQ(DisplayWidth("未認識％両"), 10);
    EXPECT_EQ(DisplayWidth("é"), 2);
    EXPECT_EQ(DisplayWidth("\xff"), 1);
}

// Takes r by reference: a second call continues the sequence instead of repeating it.
std::vector<float> draws(Random& r, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.next());
    }
    return out;
}

TEST(Random, ValuesAreUniformInZeroToOne) {
    Random r;
    const int n = 200000;
    double sum = 0;
    int buckets[10] = {};
    for (float v : draws(r, n)) {
        // The range checks must abort the test, because a value of 1.0 would index buckets[10],
        // past the end of the array.
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        sum += v;
        ++buckets[static_cast<int>(v * 10)];
    }
    EXPECT_NEAR(sum / n, 0.5, 0.005);
    for (int b : buckets) {
        // Each bucket expects 20000 hits, give or take 2000. Chance alone moves a bucket by about
        // 134, so only a skewed generator fails here.
        EXPECT_NEAR(b, n / 10, n / 100);
    }
}

TEST(SeedRandom, TheSequenceDependsOnlyOnTheClock) {
    auto sequenceAt = [](std::uint32_t tick, LocalTime time) {
        // Every call builds its own app, so equal sequences can come only from an equal tick and
        // time.
        test::FakeApp t("/unused", tick, time);
        t.app.random.next();  // earlier draws do not matter after a reseed
        SeedRandom(t.app.random, t.clock);
        return draws(t.app.random, 5);
    };
    LocalTime evening{2007, 3, 9, 21, 5, 7, 0};
    EXPECT_EQ(sequenceAt(123456, evening), sequenceAt(123456, evening));
    EXPECT_NE(sequenceAt(123456, evening), sequenceAt(999999, evening));
    // One second later on the same tick is enough to change the sequence.
    EXPECT_NE(sequenceAt(123456, evening), sequenceAt(123456, {2007, 3, 9, 21, 5, 8, 0}));

    // Right at midnight the counter alone seeds the generator: still a usable sequence.
    LocalTime midnight{2007, 3, 10, 0, 0, 0, 0};
    std::vector<float> m = sequenceAt(123456, midnight);
    EXPECT_NE(m, sequenceAt(654321, midnight));
    for (float v : m) {
        EXPECT_TRUE(v >= 0.0f && v < 1.0f);
    }
}

}  // namespace
}  // namespace mv
