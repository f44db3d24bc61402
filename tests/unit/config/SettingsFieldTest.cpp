#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "config/SettingsField.h"

namespace mv {
namespace {

using K = SettingKey;

// The options dialog's numeric inputs: their labels, guide texts, bounds and steps.
TEST(SettingsField, NumberInputs) {
    struct Case {
        K key;
        int index;
        const char* control;
        const char* guide;
        DialogRange range;
    };
    const Case cases[] = {
        {K::CaptureSx, 0, "lblCapture_sx0", "キャプチャー始点X値を入力してください", {5, 1200, 1}},
        {K::CaptureSy, 1, "lblCapture_sy1", "キャプチャー始点Y値を入力してください", {5, 1000, 1}},
        {K::CaptureEx, 2, "lblCapture_ex2", "キャプチャーサイズX値を入力してください", {4, 200, 1}},
        {K::CaptureEy, 2, "lblCapture_ey2", "キャプチャーサイズY値を入力してください", {4, 100, 1}},
        {K::CaptureInterval,
         0,
         "lblCaptureInterval",
         "キャプチャー周期を入力してください",
         {1, 1440, 5}},
        {K::DoHLInterval,
         0,
         "lblDoHLInterval",
         "撮影チェックを実行する周期を入力してください",
         {100, 2000, 100}},
        {K::GestureTime,
         0,
         "lblGestureTime",
         "マウスジェスチャの入力受付時間を入力してください",
         {100, 1000, 50}},
        {K::GraphAveNum,
         0,
         "lblGraphAveNum",
         "グラフの平均化するデータの個数を入力してください",
         {2, 20, 1}},
        {K::GraphTimeScale,
         0,
         "lblGraphTimeScale",
         "グラフの時間軸のデータ個数を入力してください",
         {10, 250, 10}},
        {K::Lag, 0, "lblLag", "ラグ回避時間を入力してください", {0, 100, 10}},
        {K::MoneyWait,
         0,
         "lblMoneyWait",
         "両を認識するときの待機時間(m秒)を入力してください",
         {0, 10000, 100}},
        {K::StartDelay,
         0,
         "lblStartDelay",
         "起動時にKARVUの起動を\r\n確認するまでの遅延時間を入力してください",
         {0, 300, 5}},
        {K::StartUpDelay,
         0,
         "lblStartUpDelay",
         "自動起動2のアプリケーションの起動を\r\n遅らせる時間を入力してください",
         {0, 300, 5}},
    };
    int numbers = 0;
    for (const auto* f : dialogFields())
        numbers += f->dialog.kind == ControlKind::Number;
    EXPECT_EQ(numbers, 4 * kAreaCount + 9);
    for (const Case& c : cases) {
        const DialogControl& d = settingsField(c.key, c.index).dialog;
        SCOPED_TRACE(c.control);
        EXPECT_EQ(d.kind, ControlKind::Number);
        EXPECT_EQ(d.control, c.control);
        EXPECT_EQ(d.guide, c.guide);
        EXPECT_EQ(d.range, c.range);
    }
}

// Every control has a name of its own and a place of its own on its page.
TEST(SettingsField, DialogControlsAreDistinct) {
    std::set<std::string> names;
    std::set<std::tuple<int, int, int>> places;
    for (const auto* f : dialogFields()) {
        const DialogControl& d = f->dialog;
        SCOPED_TRACE(f->name);
        EXPECT_GE(d.page, 0);
        EXPECT_LT(d.page, kOptionPageCount);
        EXPECT_TRUE(places.insert({d.page, d.row, d.column}).second);
        for (const std::string* n : {&d.control, &d.captionControl, &d.unitControl}) {
            if (!n->empty()) {
                EXPECT_TRUE(names.insert(*n).second) << *n;
            }
        }
        for (const DialogChoice& c : d.choices) {
            EXPECT_TRUE(names.insert(c.control).second) << c.control;
            EXPECT_EQ(c.value.index(), static_cast<std::size_t>(f->type()));
        }
    }
    // The recognition values and the window name are kept in the file only.
    for (const auto& f : settingsFields()) {
        const bool fileOnly = f.line > 20;
        EXPECT_EQ(f.dialog.kind == ControlKind::None, fileOnly) << f.name;
    }
}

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
