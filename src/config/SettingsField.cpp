#include "config/SettingsField.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <tuple>

namespace mv {

namespace {

using IntRef = int& (*)(Settings&, int);
using BoolRef = bool& (*)(Settings&, int);
using TextRef = std::string& (*)(Settings&, int);

const std::string kLabelGap = "," + std::string(10, ' ');  // before most labels

// The options dialog's controls of the four pages.
enum Page { kBasic = 0, kExtended = 1, kStartUp = 2, kAreas = 3 };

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
                     std::string guide, DialogRange range) {
    DialogControl c = placed(ControlKind::Number, page, row, column, "lbl" + base + suffix);
    if (!caption.empty())
        c.captionControl = "lbl" + base + "_t" + suffix;
    if (!unit.empty())
        c.unitControl = "lbl" + base + "_u" + suffix;
    c.caption = std::move(caption);
    c.unit = std::move(unit);
    c.guide = std::move(guide);
    c.range = range;
    return c;
}

DialogControl check(int page, int row, int column, std::string control, std::string caption) {
    return placed(ControlKind::Check, page, row, column, std::move(control), std::move(caption));
}

DialogControl text(int page, int row, int column, std::string control,
                   std::string captionControl = {}, std::string caption = {},
                   std::string unitControl = {}, std::string unit = {}) {
    DialogControl c =
        placed(ControlKind::Text, page, row, column, std::move(control), std::move(caption));
    c.captionControl = std::move(captionControl);
    c.unitControl = std::move(unitControl);
    c.unit = std::move(unit);
    return c;
}

DialogControl choice(int page, int row, int column, std::string control, std::string captionControl,
                     std::string caption, std::vector<DialogChoice> choices) {
    DialogControl c =
        placed(ControlKind::Choice, page, row, column, std::move(control), std::move(caption));
    c.captionControl = std::move(captionControl);
    c.choices = std::move(choices);
    return c;
}

struct TableBuilder {
    std::vector<SettingsField> fields;
    int line = 2;

    SettingsField& add(SettingKey key, int index, std::string name, FieldRef ref,
                       FieldFormat format, std::string after, DialogControl dialog = {}) {
        SettingsField f{key, index, std::move(name), ref};
        f.line = line;
        f.format = format;
        f.after = std::move(after);
        f.dialog = std::move(dialog);
        fields.push_back(std::move(f));
        return fields.back();
    }
    SettingsField& add(SettingKey key, std::string name, FieldRef ref, DialogControl dialog,
                       std::string after = kLabelGap) {
        return add(key, 0, std::move(name), ref, FieldFormat::Padded, std::move(after),
                   std::move(dialog));
    }
    // The label closes the line of the fields added since the last one.
    void endLine(std::string label) {
        fields.back().label = std::move(label);
        ++line;
    }
};

std::string twoDigits(int n) {
    return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
}

void addCaptureAreas(TableBuilder& t) {
    const std::array<IntRef, 4> rect{
        [](Settings& s, int i) -> int& { return s.CaptureArea[i].sx; },
        [](Settings& s, int i) -> int& { return s.CaptureArea[i].sy; },
        [](Settings& s, int i) -> int& { return s.CaptureArea[i].ex; },
        [](Settings& s, int i) -> int& { return s.CaptureArea[i].ey; },
    };
    const std::array<SettingKey, 4> key{SettingKey::CaptureSx, SettingKey::CaptureSy,
                                        SettingKey::CaptureEx, SettingKey::CaptureEy};
    const std::array<const char*, 4> member{"sx", "sy", "ex", "ey"};
    // Each area's row: its title (column 0), start X Y, size X Y, its image.
    const std::array<const char*, 4> caption{"始点　X", "Y", "サイズ　X", "Y"};
    const std::array<const char*, 4> unit{"", "pix", "", "pix"};
    const std::array<const char*, 4> guide{
        "キャプチャー始点X値を入力してください", "キャプチャー始点Y値を入力してください",
        "キャプチャーサイズX値を入力してください", "キャプチャーサイズY値を入力してください"};
    const std::array<DialogRange, 4> range{{{5, 1200, 1}, {5, 1000, 1}, {4, 200, 1}, {4, 100, 1}}};
    const std::array<const char*, kAreaCount> label{"Lvキャプチャ領域(1)、開始座標とサイズ",
                                                    "Expキャプチャ領域(2)、開始座標とサイズ",
                                                    "マネーキャプチャ領域(3)、開始座標とサイズ"};
    for (int k = 0; k < kAreaCount; ++k) {
        for (int c = 0; c < 4; ++c) {
            auto& f = t.add(key[c], k, "CaptureArea[" + std::to_string(k) + "]." + member[c],
                            rect[c], FieldFormat::Padded, c < 3 ? "," : ", ",
                            number(kAreas, k, 1 + c, std::string("Capture_") + member[c],
                                   std::to_string(k), caption[c], unit[c], guide[c], range[c]));
            f.reset = ResetStep::ScreenMode;
            if (c == 0)
                f.rule = DefaultRule::WindowOffsetX;
            if (c == 1)
                f.rule = DefaultRule::WindowOffsetY;
        }
        t.endLine(label[k]);
    }
}

void addGeneral(TableBuilder& t) {
    using K = SettingKey;
    t.add(K::AutoStart, "AutoStart", BoolRef([](Settings& s, int) -> bool& { return s.AutoStart; }),
          check(kBasic, 1, 0, "chkAutoStart", "起動と同時にロギング開始"));
    t.endLine("自動開始フラグ");
    t.add(K::CaptureInterval, "CaptureInterval",
          IntRef([](Settings& s, int) -> int& { return s.CaptureInterval; }),
          number(kBasic, 0, 0, "CaptureInterval", "", "キャプチャ周期", "分",
                 "キャプチャー周期を入力してください", {1, 1440, 5}));
    t.endLine("キャプチャインターバル(分)");
    std::vector<DialogChoice> sounds;
    const std::array<const char*, 6> soundNames{"無", "小", "低短", "高短", "低長", "高長"};
    for (int i = 0; i < 6; ++i)
        sounds.push_back({"optBeepBeep" + std::to_string(i), soundNames[i], i});
    t.add(K::BeepBeep, "BeepBeep", IntRef([](Settings& s, int) -> int& { return s.BeepBeep; }),
          choice(kBasic, 7, 0, "optBeepBeep", "lblBeepBeep", "キャプチャ時に音をならす",
                 std::move(sounds)));
    t.endLine("キャプチャ時に音を鳴らす");
    t.add(K::SaveFolder, 0, "SaveFolder",
          TextRef([](Settings& s, int) -> std::string& { return s.SaveFolder; }),
          FieldFormat::Plain, " , ",
          text(kBasic, 3, 2, "txtSaveFolder", "lblSaveFolder_t", "保存場所", "lblSaveFolder_u",
               " ＋\\LOG\\"))
        .rule = DefaultRule::ProgramFolder;
    // lblSaveFile_u shows the name's dated part, which follows SaveDistance.
    t.add(K::SaveFile, 0, "SaveFile",
          TextRef([](Settings& s, int) -> std::string& { return s.SaveFile; }), FieldFormat::Plain,
          " , ", text(kBasic, 4, 0, "txtSaveFile", "lblSaveFile_t", "ファイル名", "lblSaveFile_u"));
    t.endLine("時給ファイル保存場所");
    t.add(K::SaveCsv, "SaveCsv", BoolRef([](Settings& s, int) -> bool& { return s.SaveCsv; }),
          check(kBasic, 5, 0, "chkSaveCsv", "CSVファイルで保存する"));
    t.endLine("時給ファイルをCSVで保存する");
    t.add(K::SaveDistance, "SaveDistance",
          BoolRef([](Settings& s, int) -> bool& { return s.SaveDistance; }),
          check(kBasic, 6, 0, "chkSaveDistance", "一ヶ月ごとのファイルにする"));
    t.endLine("時給記録ファイルを一ヶ月追記する");
    t.add(K::Lag, "Lag", IntRef([](Settings& s, int) -> int& { return s.Lag; }),
          number(kExtended, 9, 1, "Lag", "", "ラグ回避時間", "ｍ秒",
                 "ラグ回避時間を入力してください", {0, 100, 10}));
    t.endLine("ラグキャンセル時間(ｍ秒)");
    t.add(K::StartDelay, "StartDelay",
          IntRef([](Settings& s, int) -> int& { return s.StartDelay; }),
          number(kBasic, 2, 0, "StartDelay", "", "監視遅延時間", "秒",
                 "起動時にKARVUの起動を\r\n確認するまでの遅延時間を入力してください", {0, 300, 5}));
    t.endLine("起動時にKARVU起動確認遅延時間(秒)");
    const std::array<const char*, 2> startUpName{"自動起動アプリ１", "自動起動アプリ２"};
    const std::array<const char*, 2> startUpLabel{
        "アプリケーション1を自動起動させるかと、そのファイルパス",
        "アプリケーション2を自動起動させるかと、そのファイルパス"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        t.add(K::StartUp, i, "StartUp[" + n + "]",
              BoolRef([](Settings& s, int j) -> bool& { return s.StartUp[j]; }),
              FieldFormat::Padded, ", ", check(kStartUp, i, 0, "chkStartUp" + n, startUpName[i]));
        t.add(K::StartUpPath, i, "StartUpPath[" + n + "]",
              TextRef([](Settings& s, int j) -> std::string& { return s.StartUpPath[j]; }),
              FieldFormat::Plain, " ," + std::string(7, ' '),
              text(kStartUp, i, 2, "txtStartUp" + n));
        t.endLine(startUpLabel[i]);
    }
    t.add(K::StartUpDelay, "StartUpDelay",
          IntRef([](Settings& s, int) -> int& { return s.StartUpDelay; }),
          number(kStartUp, 2, 0, "StartUpDelay", "", "アプリ２起動遅延時間", "秒",
                 "自動起動2のアプリケーションの起動を\r\n遅らせる時間を入力してください",
                 {0, 300, 5}));
    t.endLine("アプリケーション2を自動起動させる遅延時間(秒)");
    t.add(K::DoHLCheckExec, "DoHLCheckExec",
          BoolRef([](Settings& s, int) -> bool& { return s.DoHLCheckExec; }),
          check(kExtended, 10, 0, "chkDoHLCheckExec", "DEAD OR HAPPY LIVE (自動撮影) 有効"), ",");
    t.add(K::DoHLInterval, "DoHLInterval",
          IntRef([](Settings& s, int) -> int& { return s.DoHLInterval; }),
          number(kExtended, 10, 1, "DoHLInterval", "", "監視周期", "ｍ秒",
                 "撮影チェックを実行する周期を入力してください", {100, 2000, 100}));
    t.endLine("撮影チェックを実行するかどうかと、撮影チェックインターバル(m秒)");
    t.add(K::SaveFormat, "SaveFormat",
          TextRef([](Settings& s, int) -> std::string& { return s.SaveFormat; }),
          choice(kExtended, 1, 0, "optSaveFormat", "", "",
                 {{"optSaveFormatB", "ＢＭＰ形式", std::string(".bmp")},
                  {"optSaveFormatP", "ＰＮＧ形式", std::string(".png")},
                  {"optSaveFormatJ9", "ＪＰＧ形式90", std::string(".jpg90")},
                  {"optSaveFormatJ7", "ＪＰＧ形式70", std::string(".jpg70")}}));
    t.endLine("画像ファイルの保存拡張子");
    t.add(K::Gesture, "Gesture", BoolRef([](Settings& s, int) -> bool& { return s.Gesture; }),
          check(kExtended, 3, 0, "chkGesture", "マウスボタンジェスチャ有効"), ",");
    t.add(K::GestureTime, "GestureTime",
          IntRef([](Settings& s, int) -> int& { return s.GestureTime; }),
          number(kExtended, 3, 1, "GestureTime", "", "入力待ち時間", "ｍ秒",
                 "マウスジェスチャの入力受付時間を入力してください", {100, 1000, 50}));
    t.endLine("マウスボタンジェスチャを監視するかどうかと、ジェスチャ入力待ち時間(m秒)");
    t.add(K::MoneyScan, "MoneyScan", BoolRef([](Settings& s, int) -> bool& { return s.MoneyScan; }),
          check(kBasic, 8, 0, "chkMoneyScan", "両を監視する"), ",");
    t.add(K::MoneyWait, 0, "MoneyWait",
          IntRef([](Settings& s, int) -> int& { return s.MoneyWait; }), FieldFormat::Narrow, ", ",
          number(kBasic, 9, 0, "MoneyWait", "", "両監視待機時間", "ｍ秒",
                 "両を認識するときの待機時間(m秒)を入力してください", {0, 10000, 100}));
    t.endLine("お金の時給を監視するかどうかと、お金を認識するときの待機時間(m秒)");
    t.add(K::Graph, "Graph", BoolRef([](Settings& s, int) -> bool& { return s.Graph; }),
          check(kExtended, 2, 0, "chkGraph", "グラフ表示"), ",");
    t.add(K::GraphTimeScale, "GraphTimeScale",
          IntRef([](Settings& s, int) -> int& { return s.GraphTimeScale; }),
          number(kExtended, 2, 1, "GraphTimeScale", "", "", "個 平均",
                 "グラフの時間軸のデータ個数を入力してください", {10, 250, 10}),
          ",");
    t.add(K::GraphAveNum, "GraphAveNum",
          IntRef([](Settings& s, int) -> int& { return s.GraphAveNum; }),
          number(kExtended, 2, 2, "GraphAveNum", "", "", "回",
                 "グラフの平均化するデータの個数を入力してください", {2, 20, 1}),
          ", ");
    t.endLine("グラフを表示するかどうかと、グラフ時間軸データ数、グラフの平均化データ数");
}

// Per area: binarization, glyph size and the eleven reference glyphs, one line each.
void addRecognition(TableBuilder& t) {
    using K = SettingKey;
    for (int k = 0; k < kAreaCount; ++k) {
        const std::string n = "[" + std::to_string(k) + "]";
        const std::string area(1, char('1' + k));
        t.add(K::BinarizeThreshold, k, "BinarizeThreshold" + n,
              IntRef([](Settings& s, int i) -> int& { return s.BinarizeThreshold[i]; }),
              FieldFormat::Padded, ",")
            .reset = ResetStep::ScreenMode;
        t.add(K::BinarizeMask, k, "BinarizeMask" + n,
              IntRef([](Settings& s, int i) -> int& { return s.BinarizeMask[i]; }),
              FieldFormat::Padded, ", ")
            .reset = ResetStep::ScreenMode;
        t.endLine("画像２値化境界値とマスク値" + area);
        t.add(K::PatternWidth, k, "PatternSize" + n + ".Width",
              IntRef([](Settings& s, int i) -> int& { return s.PatternSize[i].Width; }),
              FieldFormat::Padded, ",")
            .reset = ResetStep::ScreenMode;
        t.add(K::PatternHeight, k, "PatternSize" + n + ".Height",
              IntRef([](Settings& s, int i) -> int& { return s.PatternSize[i].Height; }),
              FieldFormat::Padded, ", ")
            .reset = ResetStep::ScreenMode;
        t.endLine("基準画像サイズ");
        for (int g = 0; g < kGlyphCount; ++g) {
            t.add(K::ReferencePattern, g * kAreaCount + k,
                  "ReferencePattern[" + std::to_string(g) + "]" + n,
                  TextRef([](Settings& s, int i) -> std::string& {
                      return s.ReferencePattern[i / kAreaCount][i % kAreaCount];
                  }),
                  FieldFormat::Plain, "  , ")
                .reset = ResetStep::ScreenMode;
            t.endLine("基準パターン画像変換文字列" + area + twoDigits(g));
        }
    }
}

std::vector<SettingsField> buildTable() {
    TableBuilder t;
    addCaptureAreas(t);
    addGeneral(t);
    addRecognition(t);
    t.add(SettingKey::TargetWindowName, 0, "TargetWindowName",
          TextRef([](Settings& s, int) -> std::string& { return s.TargetWindowName; }),
          FieldFormat::Plain, "     , ")
        .reset = ResetStep::Kept;
    t.endLine("検索ウィンドウ名");
    assert(t.fields.back().line == kTargetLine);
    return std::move(t.fields);
}

}  // namespace

FieldValue SettingsField::value(const Settings& s) const {
    // The accessors hand out references into a mutable record; this one only reads through it.
    auto& m = const_cast<Settings&>(s);
    return std::visit([&](auto get) -> FieldValue { return get(m, index); }, ref);
}

void SettingsField::assign(Settings& s, const FieldValue& v) const {
    std::visit(
        [&](auto get) {
            using T = std::remove_reference_t<decltype(get(s, index))>;
            if (const T* p = std::get_if<T>(&v))
                get(s, index) = *p;
        },
        ref);
}

const std::vector<SettingsField>& settingsFields() {
    static const std::vector<SettingsField> table = buildTable();
    return table;
}

const SettingsField& settingsField(SettingKey key, int index) {
    const auto& fields = settingsFields();
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const SettingsField& f) {
        return f.key == key && f.index == index;
    });
    assert(it != fields.end());
    return *it;
}

std::vector<const SettingsField*> dialogFields() {
    std::vector<const SettingsField*> shown;
    for (const auto& f : settingsFields())
        if (f.dialog.kind != ControlKind::None)
            shown.push_back(&f);
    std::stable_sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) {
        return std::tie(a->dialog.page, a->dialog.row, a->dialog.column) <
               std::tie(b->dialog.page, b->dialog.row, b->dialog.column);
    });
    return shown;
}

void applyDefaults(Settings& s, ResetStep step, const std::string& programFolder, bool fullScreen) {
    static const Settings declared{};
    for (const auto& f : settingsFields()) {
        if (f.reset != step)
            continue;
        FieldValue v = f.value(declared);
        switch (f.rule) {
            case DefaultRule::AsDeclared:
                break;
            case DefaultRule::ProgramFolder:
                v = programFolder;
                break;
            case DefaultRule::WindowOffsetX:
                if (!fullScreen)
                    v = std::get<int>(v) + kWindowOffsetX;
                break;
            case DefaultRule::WindowOffsetY:
                if (!fullScreen)
                    v = std::get<int>(v) + kWindowOffsetY;
                break;
        }
        f.assign(s, v);
    }
}

}  // namespace mv
