/*
 * Builds the table that tells the options dialog where and how to show fields of the configuration
 * file. The first call of settingPlacements() runs buildPlacements(), which adds the capture areas
 * and then the remaining fields, one entry per key and index; small helpers fill in an entry's
 * control according to its kind. The entries do not stand in dialog order: page, row and column
 * give the position.
 */
#include "forms/OptionPlacement.h"

#include <array>

namespace mv {

namespace {

using K = SettingKey;

// The values are the tab positions, 0 to kOptionPageCount - 1. The enum is unscoped so that its
// names convert to the int page the helpers take.
enum Page { kBasic = 0, kExtended = 1, kStartUp = 2, kAreas = 3 };

// Common start for every kind of control. What a helper does not set afterwards keeps its
// DialogControl default, such as a step of 1 and empty label names.
DialogControl placed(ControlKind kind, int page, int row, int column, std::string control,
                     std::string caption = {}) {
    DialogControl c;
    c.kind = kind;
    c.page = page;
    c.row = row;
    c.column = column;
    c.control = std::move(control);
    c.caption = std::move(caption);
    return c;
}

// A number label "lbl" + base + suffix, with its caption "_t" and unit "_u" labels where they
// have a text.
DialogControl number(int page, int row, int column, const std::string& base,
                     const std::string& suffix, std::string caption, std::string unit,
                     std::string guide, int step) {
    // Base "Capture_sy" with suffix "2" gives lblCapture_sy2, lblCapture_sy_t2 and
    // lblCapture_sy_u2. The tests for empty texts must come before the moves below, after which
    // caption and unit have no dependable contents.
    DialogControl c = placed(ControlKind::Number, page, row, column, "lbl" + base + suffix);
    if (!caption.empty())
        c.captionControl = "lbl" + base + "_t" + suffix;
    if (!unit.empty())
        c.unitControl = "lbl" + base + "_u" + suffix;
    c.caption = std::move(caption);
    c.unit = std::move(unit);
    c.guide = std::move(guide);
    c.step = step;
    return c;
}

DialogControl check(int page, int row, int column, std::string control, std::string caption) {
    return placed(ControlKind::Check, page, row, column, std::move(control), std::move(caption));
}

DialogControl text(int page, int row, int column, std::string control,
                   std::string captionControl = {}, std::string caption = {},
                   std::string unitControl = {}, std::string unit = {}) {
    // Unlike number(), this takes the label names from the caller, so a unit label can exist
    // without a text, as lblSaveFile_u does.
    DialogControl c =
        placed(ControlKind::Text, page, row, column, std::move(control), std::move(caption));
    c.captionControl = std::move(captionControl);
    c.unitControl = std::move(unitControl);
    c.unit = std::move(unit);
    return c;
}

DialogControl choice(int page, int row, int column, std::string control, std::string captionControl,
                     std::string caption, std::vector<DialogChoice> choices) {
    // The control name stands for the whole group; each option button has its own name in choices.
    // Their order matters, since OptionModel selects an option by its index.
    DialogControl c =
        placed(ControlKind::Choice, page, row, column, std::move(control), std::move(caption));
    c.captionControl = std::move(captionControl);
    c.choices = std::move(choices);
    return c;
}

using Placements = std::vector<SettingPlacement>;

// Each area's row: its title (column 0), start X Y, size X Y, its image.
void placeCaptureAreas(Placements& p) {
    // The arrays are read with the same c, so they must keep one order. For example, k = 1 and c =
    // 3 give CaptureEy of area 1 in row 1, column 4, as lblCapture_ey1 with the unit "pix".
    const std::array<K, 4> key{K::CaptureSx, K::CaptureSy, K::CaptureEx, K::CaptureEy};
    const std::array<const char*, 4> member{"sx", "sy", "ex", "ey"};
    const std::array<const char*, 4> caption{"始点　X", "Y", "サイズ　X", "Y"};
    const std::array<const char*, 4> unit{"", "pix", "", "pix"};
    const std::array<const char*, 4> guide{
        "キャプチャー始点X値を入力してください", "キャプチャー始点Y値を入力してください",
        "キャプチャーサイズX値を入力してください", "キャプチャーサイズY値を入力してください"};
    for (int k = 0; k < kAreaCount; ++k)
        for (int c = 0; c < 4; ++c)
            p.push_back({key[c], k,
                         number(kAreas, k, 1 + c, std::string("Capture_") + member[c],
                                std::to_string(k), caption[c], unit[c], guide[c], 1)});
}

void placeGeneral(Placements& p) {
    p.push_back({K::AutoStart, 0, check(kBasic, 1, 0, "chkAutoStart", "起動と同時にロギング開始")});
    p.push_back({K::CaptureInterval, 0,
                 number(kBasic, 0, 0, "CaptureInterval", "", "キャプチャ周期", "分",
                        "キャプチャー周期を入力してください", 5)});
    // Each value equals the option's position and is an int like the setting: optBeepBeep3, "高短",
    // stores 3. A value of another type would not compare equal in OptionModel's choiceOf.
    std::vector<DialogChoice> sounds;
    const std::array<const char*, 6> soundNames{"無", "小", "低短", "高短", "低長", "高長"};
    for (int i = 0; i < 6; ++i)
        sounds.push_back({"optBeepBeep" + std::to_string(i), soundNames[i], i});
    p.push_back({K::BeepBeep, 0,
                 choice(kBasic, 7, 0, "optBeepBeep", "lblBeepBeep", "キャプチャ時に音をならす",
                        std::move(sounds))});
    p.push_back({K::SaveFolder, 0,
                 text(kBasic, 3, 2, "txtSaveFolder", "lblSaveFolder_t", "保存場所",
                      "lblSaveFolder_u", " ＋\\LOG\\")});
    // lblSaveFile_u shows the name's dated part, which follows SaveDistance.
    p.push_back(
        {K::SaveFile, 0,
         text(kBasic, 4, 0, "txtSaveFile", "lblSaveFile_t", "ファイル名", "lblSaveFile_u")});
    p.push_back({K::SaveCsv, 0, check(kBasic, 5, 0, "chkSaveCsv", "CSVファイルで保存する")});
    p.push_back(
        {K::SaveDistance, 0, check(kBasic, 6, 0, "chkSaveDistance", "一ヶ月ごとのファイルにする")});
    p.push_back({K::Lag, 0,
                 number(kExtended, 9, 1, "Lag", "", "ラグ回避時間", "ｍ秒",
                        "ラグ回避時間を入力してください", 10)});
    p.push_back({K::StartDelay, 0,
                 number(kBasic, 2, 0, "StartDelay", "", "監視遅延時間", "秒",
                        "起動時にKARVUの起動を\r\n確認するまでの遅延時間を入力してください", 5)});
    const std::array<const char*, 2> startUpName{"自動起動アプリ１", "自動起動アプリ２"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        // The check box and its path box share row and index, and OptionModel gets from one to the
        // other by that index. Object names count from 0, captions from 1.
        p.push_back({K::StartUp, i, check(kStartUp, i, 0, "chkStartUp" + n, startUpName[i])});
        p.push_back({K::StartUpPath, i, text(kStartUp, i, 2, "txtStartUp" + n)});
    }
    p.push_back(
        {K::StartUpDelay, 0,
         number(kStartUp, 2, 0, "StartUpDelay", "", "アプリ２起動遅延時間", "秒",
                "自動起動2のアプリケーションの起動を\r\n遅らせる時間を入力してください", 5)});
    p.push_back(
        {K::DoHLCheckExec, 0,
         check(kExtended, 10, 0, "chkDoHLCheckExec", "DEAD OR HAPPY LIVE (自動撮影) 有効")});
    p.push_back({K::DoHLInterval, 0,
                 number(kExtended, 10, 1, "DoHLInterval", "", "監視周期", "ｍ秒",
                        "撮影チェックを実行する周期を入力してください", 100)});
    // The value is the whole stored string, so ".jpg90" and ".jpg70" tell the two JPG choices
    // apart. Writing std::string out makes sure the FieldValue holds a string.
    p.push_back({K::SaveFormat, 0,
                 choice(kExtended, 1, 0, "optSaveFormat", "", "",
                        {{"optSaveFormatB", "ＢＭＰ形式", std::string(".bmp")},
                         {"optSaveFormatP", "ＰＮＧ形式", std::string(".png")},
                         {"optSaveFormatJ9", "ＪＰＧ形式90", std::string(".jpg90")},
                         {"optSaveFormatJ7", "ＪＰＧ形式70", std::string(".jpg70")}})});
    p.push_back(
        {K::Gesture, 0, check(kExtended, 3, 0, "chkGesture", "マウスボタンジェスチャ有効")});
    p.push_back({K::GestureTime, 0,
                 number(kExtended, 3, 1, "GestureTime", "", "入力待ち時間", "ｍ秒",
                        "マウスジェスチャの入力受付時間を入力してください", 50)});
    p.push_back({K::MoneyScan, 0, check(kBasic, 8, 0, "chkMoneyScan", "両を監視する")});
    p.push_back({K::MoneyWait, 0,
                 number(kBasic, 9, 0, "MoneyWait", "", "両監視待機時間", "ｍ秒",
                        "両を認識するときの待機時間(m秒)を入力してください", 100)});
    p.push_back({K::Graph, 0, check(kExtended, 2, 0, "chkGraph", "グラフ表示")});
    // With an empty caption, number() names no caption label. The unit leads on to the next field,
    // so 100 and 5 read "100 個 平均 5 回" across the row.
    p.push_back({K::GraphTimeScale, 0,
                 number(kExtended, 2, 1, "GraphTimeScale", "", "", "個 平均",
                        "グラフの時間軸のデータ個数を入力してください", 10)});
    p.push_back({K::GraphAveNum, 0,
                 number(kExtended, 2, 2, "GraphAveNum", "", "", "回",
                        "グラフの平均化するデータの個数を入力してください", 1)});
}

Placements buildPlacements() {
    Placements p;
    placeCaptureAreas(p);
    placeGeneral(p);
    return p;
}

}  // namespace

const std::vector<SettingPlacement>& settingPlacements() {
    // A local static is built once, even with several threads calling, and the reference handed
    // out stays valid between calls.
    static const std::vector<SettingPlacement> placements = buildPlacements();
    return placements;
}

}  // namespace mv
