/*
 * Checks the tables that lay out the options dialog against the settings table they edit. The
 * first test compares the numeric inputs with literal expected values, the second matches settings
 * fields and placements in both directions, and the third looks for clashes of name or position
 * across the controls. Fields and placements are paired by setting key plus index, so both parts
 * must agree for a match. The tests only read the shared tables, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "forms/OptionControls.h"
#include "forms/OptionPlacement.h"

namespace mv {
namespace {

using K = SettingKey;

// The options dialog's numeric inputs: their labels, guide texts, bounds and steps.
TEST(OptionPlacement, NumberInputs) {
    // One expected numeric input. The index separates settings that share a key, such as one
    // capture coordinate of different areas; settings without such a series use 0.
    struct Case {
        K key;
        int index;
        const char* control;
        const char* guide;
        SettingRange bounds;
        int step;
    };
    // The capture rows are samples, one for each of the four coordinate keys with differing
    // indexes, while each of the other nine keys has its single row here.
    const Case cases[] = {
        {K::CaptureSx, 0, "lblCapture_sx0", "キャプチャー始点X値を入力してください", {5, 1200}, 1},
        {K::CaptureSy, 1, "lblCapture_sy1", "キャプチャー始点Y値を入力してください", {5, 1000}, 1},
        {K::CaptureEx, 2, "lblCapture_ex2", "キャプチャーサイズX値を入力してください", {4, 200}, 1},
        {K::CaptureEy, 2, "lblCapture_ey2", "キャプチャーサイズY値を入力してください", {4, 100}, 1},
        {K::CaptureInterval,
         0,
         "lblCaptureInterval",
         "キャプチャー周期を入力してください",
         {1, 1440},
         5},
        {K::DoHLInterval,
         0,
         "lblDoHLInterval",
         "撮影チェックを実行する周期を入力してください",
         {100, 2000},
         100},
        {K::GestureTime,
         0,
         "lblGestureTime",
         "マウスジェスチャの入力受付時間を入力してください",
         {100, 1000},
         50},
        {K::GraphAveNum,
         0,
         "lblGraphAveNum",
         "グラフの平均化するデータの個数を入力してください",
         {2, 20},
         1},
        {K::GraphTimeScale,
         0,
         "lblGraphTimeScale",
         "グラフの時間軸のデータ個数を入力してください",
         {10, 250},
         10},
        {K::Lag, 0, "lblLag", "ラグ回避時間を入力してください", {0, 100}, 10},
        {K::MoneyWait,
         0,
         "lblMoneyWait",
         "両を認識するときの待機時間(m秒)を入力してください",
         {0, 10000},
         100},
        {K::StartDelay,
         0,
         "lblStartDelay",
         "起動時にKARVUの起動を\r\n確認するまでの遅延時間を入力してください",
         {0, 300},
         5},
        {K::StartUpDelay,
         0,
         "lblStartUpDelay",
         "自動起動2のアプリケーションの起動を\r\n遅らせる時間を入力してください",
         {0, 300},
         5},
    };
    const auto& placements = settingPlacements();
    // The total guards what the sampled rows can't: four coordinates for each capture area plus
    // the nine single inputs. A new numeric setting needs this sum raised as well as a row added
    // above.
    EXPECT_EQ(std::count_if(placements.begin(), placements.end(),
                            [](const auto& p) { return p.control.kind == ControlKind::Number; }),
              4 * kAreaCount + 9);
    for (const Case& c : cases) {
        // The bounds sit on the control itself, while kind, names, guide and step belong to its
        // dialog part.
        const OptionControl& o = optionControls()[optionControlIndex(c.key, c.index)];
        SCOPED_TRACE(c.control);
        EXPECT_EQ(o.dialog.kind, ControlKind::Number);
        EXPECT_EQ(o.dialog.control, c.control);
        EXPECT_EQ(o.dialog.guide, c.guide);
        EXPECT_EQ(o.bounds, c.bounds);
        EXPECT_EQ(o.dialog.step, c.step);
    }
}

// Every field the dialog shows is placed once, and every placement names a field of the
// settings table whose type its control edits.
TEST(OptionPlacement, EachShownFieldIsPlacedOnce) {
    const auto& fields = settingsFields();
    const auto& placements = settingPlacements();
    for (const SettingsField& f : fields) {
        // Counting instead of searching lets a field placed twice fail too.
        const auto placed = std::count_if(placements.begin(), placements.end(), [&](const auto& p) {
            return p.key == f.key && p.index == f.index;
        });
        // The recognition values and the window name are kept in the file only.
        const bool shown = f.line <= 20;
        EXPECT_EQ(placed, shown ? 1 : 0) << f.name;
    }
    for (const SettingPlacement& p : placements) {
        const DialogControl& d = p.control;
        SCOPED_TRACE(d.control);
        const auto f = std::find_if(fields.begin(), fields.end(), [&](const SettingsField& f) {
            return f.key == p.key && f.index == p.index;
        });
        // Has to be an ASSERT, because the iterator is dereferenced below. It ends the whole test,
        // so placements after the first unmatched one go unchecked.
        ASSERT_NE(f, fields.end());
        switch (d.kind) {
            case ControlKind::Number:
                EXPECT_EQ(f->type(), FieldType::Integer);
                // A numeric input needs limits, so an integer field without a range can't be
                // edited by one.
                EXPECT_TRUE(f->range.has_value());
                break;
            case ControlKind::Check:
                EXPECT_EQ(f->type(), FieldType::Boolean);
                break;
            case ControlKind::Text:
                EXPECT_EQ(f->type(), FieldType::Text);
                break;
            case ControlKind::Choice:
                // Without this check an empty list of choices would pass, as the loop below would
                // then compare nothing.
                EXPECT_FALSE(d.choices.empty());
                for (const DialogChoice& c : d.choices)
                    EXPECT_EQ(c.value.index(), static_cast<std::size_t>(f->type())) << c.control;
                break;
        }
    }
}

// Every control, of a field or of a run value, has a name of its own and a place of its own on
// its page.
TEST(OptionPlacement, ControlsAreDistinct) {
    std::set<std::string> names;
    // Page, row and column together make a place, so the same row and column may recur on another
    // page.
    std::set<std::tuple<int, int, int>> places;
    for (const OptionControl& c : optionControls()) {
        const DialogControl& d = c.dialog;
        SCOPED_TRACE(d.control);
        EXPECT_GE(d.page, 0);
        EXPECT_LT(d.page, kOptionPageCount);
        EXPECT_TRUE(places.insert({d.page, d.row, d.column}).second);
        for (const std::string* n : {&d.control, &d.captionControl, &d.unitControl}) {
            // Captions and units are optional; without this skip, the second control lacking one
            // would count as a duplicate name.
            if (!n->empty()) {
                EXPECT_TRUE(names.insert(*n).second) << *n;
            }
        }
        // Choices share the name set with the controls, captions and units, so a choice can't
        // reuse one of their names. Empty names aren't skipped here: two unnamed choices would
        // fail.
        for (const DialogChoice& choice : d.choices)
            EXPECT_TRUE(names.insert(choice.control).second) << choice.control;
    }
}

}  // namespace
}  // namespace mv
