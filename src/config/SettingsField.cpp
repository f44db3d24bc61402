/*
 * Builds one table that says for each stored setting where it lives in Settings, how it stands in
 * the configuration file and how a reset treats it. buildTable adds the entries in file order,
 * because line numbers are counted from the lines closed so far instead of being written out.
 * settingsFields builds the table on its first call and hands out the same one from then on.
 * Reading, assigning and resetting go through the accessor stored in an entry, so a new setting
 * takes part in resets once it has an entry here.
 */
#include "config/SettingsField.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace mv {

namespace {

using IntRef = int& (*)(Settings&, int);
using BoolRef = bool& (*)(Settings&, int);
using TextRef = std::string& (*)(Settings&, int);

const std::string kLabelGap = "," + std::string(10, ' ');  // before most labels

struct TableBuilder {
    std::vector<SettingsField> fields;
    int line = 2;

    // The returned reference lets the caller set range, reset or rule on the new entry. It points
    // into the growing vector, so it must be used before the next add, which may move the entries.
    SettingsField& add(SettingKey key, int index, std::string name, FieldRef ref,
                       FieldFormat format, std::string after) {
        SettingsField f{key, index, std::move(name), ref};
        f.line = line;
        f.format = format;
        f.after = std::move(after);
        fields.push_back(std::move(f));
        return fields.back();
    }
    // Short form for a field that is no array element: index 0 and the padded layout.
    SettingsField& add(SettingKey key, std::string name, FieldRef ref,
                       std::string after = kLabelGap) {
        return add(key, 0, std::move(name), ref, FieldFormat::Padded, std::move(after));
    }
    // The label closes the line of the fields added since the last one.
    void endLine(std::string label) {
        // Needs at least one field already added. The label must not be empty, since endsLine()
        // recognizes the last field of a line by it.
        fields.back().label = std::move(label);
        ++line;
    }
};

// For 0 to 99: 7 gives "07" and the delimiter glyph, 10, gives "10".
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
    // The arrays below run in step with rect: position c means the same member of CaptureRect in
    // all of them, so they must be reordered together.
    const std::array<SettingKey, 4> key{SettingKey::CaptureSx, SettingKey::CaptureSy,
                                        SettingKey::CaptureEx, SettingKey::CaptureEy};
    const std::array<const char*, 4> member{"sx", "sy", "ex", "ey"};
    const std::array<SettingRange, 4> range{{{5, 1200}, {5, 1000}, {4, 200}, {4, 100}}};
    const std::array<const char*, kAreaCount> label{"Lvキャプチャ領域(1)、開始座標とサイズ",
                                                    "Expキャプチャ領域(2)、開始座標とサイズ",
                                                    "マネーキャプチャ領域(3)、開始座標とサイズ"};
    for (int k = 0; k < kAreaCount; ++k) {
        for (int c = 0; c < 4; ++c) {
            auto& f = t.add(key[c], k, "CaptureArea[" + std::to_string(k) + "]." + member[c],
                            rect[c], FieldFormat::Padded, c < 3 ? "," : ", ");
            f.range = range[c];
            f.reset = ResetStep::ScreenMode;
            // Only the left and top positions depend on the window frame; width and height keep
            // their declared defaults in both modes.
            if (c == 0)
                f.rule = DefaultRule::WindowOffsetX;
            if (c == 1)
                f.rule = DefaultRule::WindowOffsetY;
        }
        t.endLine(label[k]);
    }
}

// The order of the calls is the order in the file: moving an add or an endLine moves the field and
// renumbers what follows. The wrapper around each lambda (IntRef, BoolRef, TextRef) selects the
// alternative of ref, and type() is derived from that.
void addGeneral(TableBuilder& t) {
    using K = SettingKey;
    t.add(K::AutoStart, "AutoStart",
          BoolRef([](Settings& s, int) -> bool& { return s.AutoStart; }));
    t.endLine("自動開始フラグ");
    t.add(K::CaptureInterval, "CaptureInterval",
          IntRef([](Settings& s, int) -> int& { return s.CaptureInterval; }))
        .range = SettingRange{1, 1440};
    t.endLine("キャプチャインターバル(分)");
    // A number without a range, so range stays empty for it.
    t.add(K::BeepBeep, "BeepBeep", IntRef([](Settings& s, int) -> int& { return s.BeepBeep; }));
    t.endLine("キャプチャ時に音を鳴らす");
    t.add(K::SaveFolder, 0, "SaveFolder",
          TextRef([](Settings& s, int) -> std::string& { return s.SaveFolder; }),
          FieldFormat::Plain, " , ")
        .rule = DefaultRule::ProgramFolder;
    t.add(K::SaveFile, 0, "SaveFile",
          TextRef([](Settings& s, int) -> std::string& { return s.SaveFile; }), FieldFormat::Plain,
          " , ");
    t.endLine("時給ファイル保存場所");
    t.add(K::SaveCsv, "SaveCsv", BoolRef([](Settings& s, int) -> bool& { return s.SaveCsv; }));
    t.endLine("時給ファイルをCSVで保存する");
    t.add(K::SaveDistance, "SaveDistance",
          BoolRef([](Settings& s, int) -> bool& { return s.SaveDistance; }));
    t.endLine("時給記録ファイルを一ヶ月追記する");
    t.add(K::Lag, "Lag", IntRef([](Settings& s, int) -> int& { return s.Lag; })).range =
        SettingRange{0, 100};
    t.endLine("ラグキャンセル時間(ｍ秒)");
    t.add(K::StartDelay, "StartDelay",
          IntRef([](Settings& s, int) -> int& { return s.StartDelay; }))
        .range = SettingRange{0, 300};
    t.endLine("起動時にKARVU起動確認遅延時間(秒)");
    const std::array<const char*, 2> startUpLabel{
        "アプリケーション1を自動起動させるかと、そのファイルパス",
        "アプリケーション2を自動起動させるかと、そのファイルパス"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        // The accessor gets the element as its parameter j. A lambda that captured i could not be
        // converted to the plain function pointer FieldRef holds.
        t.add(K::StartUp, i, "StartUp[" + n + "]",
              BoolRef([](Settings& s, int j) -> bool& { return s.StartUp[j]; }),
              FieldFormat::Padded, ", ");
        t.add(K::StartUpPath, i, "StartUpPath[" + n + "]",
              TextRef([](Settings& s, int j) -> std::string& { return s.StartUpPath[j]; }),
              FieldFormat::Plain, " ," + std::string(7, ' '));
        t.endLine(startUpLabel[i]);
    }
    t.add(K::StartUpDelay, "StartUpDelay",
          IntRef([](Settings& s, int) -> int& { return s.StartUpDelay; }))
        .range = SettingRange{0, 300};
    t.endLine("アプリケーション2を自動起動させる遅延時間(秒)");
    t.add(K::DoHLCheckExec, "DoHLCheckExec",
          BoolRef([](Settings& s, int) -> bool& { return s.DoHLCheckExec; }), ",");
    t.add(K::DoHLInterval, "DoHLInterval",
          IntRef([](Settings& s, int) -> int& { return s.DoHLInterval; }))
        .range = SettingRange{100, 2000};
    t.endLine("撮影チェックを実行するかどうかと、撮影チェックインターバル(m秒)");
    t.add(K::SaveFormat, "SaveFormat",
          TextRef([](Settings& s, int) -> std::string& { return s.SaveFormat; }));
    t.endLine("画像ファイルの保存拡張子");
    t.add(K::Gesture, "Gesture", BoolRef([](Settings& s, int) -> bool& { return s.Gesture; }), ",");
    t.add(K::GestureTime, "GestureTime",
          IntRef([](Settings& s, int) -> int& { return s.GestureTime; }))
        .range = SettingRange{100, 1000};
    t.endLine("マウスボタンジェスチャを監視するかどうかと、ジェスチャ入力待ち時間(m秒)");
    t.add(K::MoneyScan, "MoneyScan", BoolRef([](Settings& s, int) -> bool& { return s.MoneyScan; }),
          ",");
    t.add(K::MoneyWait, 0, "MoneyWait",
          IntRef([](Settings& s, int) -> int& { return s.MoneyWait; }), FieldFormat::Narrow, ", ")
        .range = SettingRange{0, 10000};
    t.endLine("お金の時給を監視するかどうかと、お金を認識するときの待機時間(m秒)");
    t.add(K::Graph, "Graph", BoolRef([](Settings& s, int) -> bool& { return s.Graph; }), ",");
    t.add(K::GraphTimeScale, "GraphTimeScale",
          IntRef([](Settings& s, int) -> int& { return s.GraphTimeScale; }), ",")
        .range = SettingRange{10, 250};
    t.add(K::GraphAveNum, "GraphAveNum",
          IntRef([](Settings& s, int) -> int& { return s.GraphAveNum; }), ", ")
        .range = SettingRange{2, 20};
    t.endLine("グラフを表示するかどうかと、グラフ時間軸データ数、グラフの平均化データ数");
}

// Per area: binarization, glyph size and the eleven reference glyphs, one line each.
void addRecognition(TableBuilder& t) {
    using K = SettingKey;
    for (int k = 0; k < kAreaCount; ++k) {
        const std::string n = "[" + std::to_string(k) + "]";
        // Labels count the areas from 1 while the index counts from 0: k = 0 is written as "1".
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
            // Glyph and area are packed into one index, which the accessor takes apart again:
            // glyph 10 in area 2 is 10 * 3 + 2 = 32, and 32 / 3 = 10, 32 % 3 = 2. Callers of
            // settingsField must pack it the same way.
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
    // Added last because it stands on the file's last line. Kept equals neither of the other two
    // steps, so a General or ScreenMode reset passes over the name.
    t.add(SettingKey::TargetWindowName, 0, "TargetWindowName",
          TextRef([](Settings& s, int) -> std::string& { return s.TargetWindowName; }),
          FieldFormat::Plain, "     , ")
        .reset = ResetStep::Kept;
    t.endLine("検索ウィンドウ名");
    // Catches a line added or lost in the sections above: starting at 2, the 3 capture lines, 16
    // general lines and 3 * 13 recognition lines lead to 60.
    assert(t.fields.back().line == kTargetLine);
    return std::move(t.fields);
}

}  // namespace

FieldValue SettingsField::value(const Settings& s) const {
    // The accessors hand out references into a mutable record; this one only reads through it.
    auto& m = const_cast<Settings&>(s);
    // The fixed return type gives std::visit one result type for all three accessors. It also
    // copies the value, so the result does not refer into s.
    return std::visit([&](auto get) -> FieldValue { return get(m, index); }, ref);
}

void SettingsField::assign(Settings& s, const FieldValue& v) const {
    std::visit(
        [&](auto get) {
            using T = std::remove_reference_t<decltype(get(s, index))>;
            // T is the field's own type, and get_if yields null when v holds another one. Nothing
            // is converted: the int 1 given to AutoStart leaves that bool as it was.
            if (const T* p = std::get_if<T>(&v))
                get(s, index) = *p;
        },
        ref);
}

const std::vector<SettingsField>& settingsFields() {
    // Initialized once, even when threads race for the first call. The table is not changed
    // afterwards, so references to its entries stay valid.
    static const std::vector<SettingsField> table = buildTable();
    return table;
}

// A linear search over key and index together. Each pair is added only once, so the first match is
// the only one.
const SettingsField& settingsField(SettingKey key, int index) {
    const auto& fields = settingsFields();
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const SettingsField& f) {
        return f.key == key && f.index == index;
    });
    assert(it != fields.end());
    return *it;
}

// Touches only the fields whose reset equals step, so the general reset and the screen-mode step
// can run separately without undoing each other.
void applyDefaults(Settings& s, ResetStep step, const std::string& programFolder, bool fullScreen) {
    // The source of the defaults: a change to a member's initializer in Settings changes the reset
    // as well.
    static const Settings declared{};
    for (const auto& f : settingsFields()) {
        if (f.reset != step)
            continue;
        FieldValue v = f.value(declared);
        switch (f.rule) {
            case DefaultRule::AsDeclared:
                break;
            case DefaultRule::ProgramFolder:
                // v now holds text, which assign accepts only because this rule sits on a text
                // field.
                v = programFolder;
                break;
            case DefaultRule::WindowOffsetX:
                // The level area's left edge, 53, becomes 56 in window mode, and its top, 4,
                // becomes 26 under the next rule. std::get throws for anything but an int, so both
                // rules belong on integer fields only.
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
