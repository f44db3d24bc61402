#include <gtest/gtest.h>

#include "config/SettingsField.h"

namespace mv {
namespace {

using K = SettingKey;

TEST(SettingsField, KeysReachTheirFields) {
    Settings s;
    const SettingsField& pattern = settingsField(K::ReferencePattern, 7 * kAreaCount + 1);
    EXPECT_EQ(pattern.name, "ReferencePattern[7][1]");
    EXPECT_EQ(pattern.line, 43);
    EXPECT_EQ(pattern.label, "基準パターン画像変換文字列207");
    pattern.assign(s, std::string("ABCD"));
    EXPECT_EQ(s.ReferencePattern[7][1], "ABCD");
    pattern.assign(s, 5);  // another type than the field's is ignored
    EXPECT_EQ(s.ReferencePattern[7][1], "ABCD");

    const SettingsField& height = settingsField(K::PatternHeight, 2);
    EXPECT_EQ(height.line, 48);
    EXPECT_EQ(std::get<int>(height.value(s)), 11);

    // Only the last field of a line carries the line's label.
    EXPECT_FALSE(settingsField(K::Graph).endsLine());
    EXPECT_FALSE(settingsField(K::GraphTimeScale).endsLine());
    EXPECT_EQ(settingsField(K::GraphAveNum).label,
              "グラフを表示するかどうかと、グラフ時間軸データ数、グラフの平均化データ数");
}

}  // namespace
}  // namespace mv
