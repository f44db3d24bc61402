#include "config/SettingsField.h"

#include <array>

namespace mv {

namespace {

using IntRef = int& (*)(Settings&, int);
using BoolRef = bool& (*)(Settings&, int);
using TextRef = std::string& (*)(Settings&, int);

const std::string kLabelGap = "," + std::string(10, ' ');  // before most labels

struct TableBuilder {
    std::vector<SettingsField> fields;
    int line = 2;

    SettingsField& add(std::string name, FieldRef ref, int index, FieldFormat format,
                       std::string after) {
        SettingsField f;
        f.name = std::move(name);
        f.ref = ref;
        f.index = index;
        f.line = line;
        f.format = format;
        f.after = std::move(after);
        fields.push_back(std::move(f));
        return fields.back();
    }
    SettingsField& add(std::string name, FieldRef ref, std::string after = kLabelGap) {
        return add(std::move(name), ref, 0, FieldFormat::Padded, std::move(after));
    }
};

std::optional<DialogRange> range(int min, int max, int step) {
    return DialogRange{min, max, step};
}

std::vector<SettingsField> buildTable() {
    TableBuilder t;

    const std::array<IntRef, 4> rect{
        [](Settings& s, int i) -> int& { return s.CaptureArea[i].sx; },
        [](Settings& s, int i) -> int& { return s.CaptureArea[i].sy; },
        [](Settings& s, int i) -> int& { return s.CaptureArea[i].ex; },
        [](Settings& s, int i) -> int& { return s.CaptureArea[i].ey; },
    };
    const std::array<const char*, 4> rectName{"sx", "sy", "ex", "ey"};
    const std::array<DialogRange, 4> rectRange{
        {{5, 1200, 1}, {5, 1000, 1}, {4, 200, 1}, {4, 100, 1}}};
    for (int k = 0; k < kAreaCount; ++k, ++t.line) {
        for (int c = 0; c < 4; ++c) {
            auto& f = t.add("CaptureArea[" + std::to_string(k) + "]." + rectName[c], rect[c], k,
                            FieldFormat::Padded, c < 3 ? "," : ", ");
            f.reset = ResetStep::ScreenMode;
            f.range = rectRange[c];
            if (c == 0)
                f.rule = DefaultRule::WindowOffsetX;
            if (c == 1)
                f.rule = DefaultRule::WindowOffsetY;
        }
    }

    t.add("AutoStart", BoolRef([](Settings& s, int) -> bool& { return s.AutoStart; }));
    ++t.line;
    t.add("CaptureInterval", IntRef([](Settings& s, int) -> int& { return s.CaptureInterval; }))
        .range = range(1, 1440, 5);
    ++t.line;
    t.add("BeepBeep", IntRef([](Settings& s, int) -> int& { return s.BeepBeep; }));
    ++t.line;
    t.add("SaveFolder", TextRef([](Settings& s, int) -> std::string& { return s.SaveFolder; }), 0,
          FieldFormat::Plain, " , ")
        .rule = DefaultRule::ProgramFolder;
    t.add("SaveFile", TextRef([](Settings& s, int) -> std::string& { return s.SaveFile; }), 0,
          FieldFormat::Plain, " , ");
    ++t.line;
    t.add("SaveCsv", BoolRef([](Settings& s, int) -> bool& { return s.SaveCsv; }));
    ++t.line;
    t.add("SaveDistance", BoolRef([](Settings& s, int) -> bool& { return s.SaveDistance; }));
    ++t.line;
    t.add("Lag", IntRef([](Settings& s, int) -> int& { return s.Lag; })).range = range(0, 100, 10);
    ++t.line;
    t.add("StartDelay", IntRef([](Settings& s, int) -> int& { return s.StartDelay; })).range =
        range(0, 300, 5);
    ++t.line;
    for (int i = 0; i < 2; ++i, ++t.line) {
        const std::string n = "[" + std::to_string(i) + "]";
        t.add("StartUp" + n, BoolRef([](Settings& s, int j) -> bool& { return s.StartUp[j]; }), i,
              FieldFormat::Padded, ", ");
        t.add("StartUpPath" + n,
              TextRef([](Settings& s, int j) -> std::string& { return s.StartUpPath[j]; }), i,
              FieldFormat::Plain, " ," + std::string(7, ' '));
    }
    t.add("StartUpDelay", IntRef([](Settings& s, int) -> int& { return s.StartUpDelay; })).range =
        range(0, 300, 5);
    ++t.line;
    t.add("DoHLCheckExec", BoolRef([](Settings& s, int) -> bool& { return s.DoHLCheckExec; }), ",");
    t.add("DoHLInterval", IntRef([](Settings& s, int) -> int& { return s.DoHLInterval; })).range =
        range(100, 2000, 100);
    ++t.line;
    t.add("SaveFormat", TextRef([](Settings& s, int) -> std::string& { return s.SaveFormat; }));
    ++t.line;
    t.add("Gesture", BoolRef([](Settings& s, int) -> bool& { return s.Gesture; }), ",");
    t.add("GestureTime", IntRef([](Settings& s, int) -> int& { return s.GestureTime; })).range =
        range(100, 1000, 50);
    ++t.line;
    t.add("MoneyScan", BoolRef([](Settings& s, int) -> bool& { return s.MoneyScan; }), ",");
    t.add("MoneyWait", IntRef([](Settings& s, int) -> int& { return s.MoneyWait; }), 0,
          FieldFormat::Narrow, ", ")
        .range = range(0, 10000, 100);
    ++t.line;
    t.add("Graph", BoolRef([](Settings& s, int) -> bool& { return s.Graph; }), ",");
    t.add("GraphTimeScale", IntRef([](Settings& s, int) -> int& { return s.GraphTimeScale; }), ",")
        .range = range(10, 250, 10);
    t.add("GraphAveNum", IntRef([](Settings& s, int) -> int& { return s.GraphAveNum; }), ", ")
        .range = range(2, 20, 1);
    ++t.line;

    for (int k = 0; k < kAreaCount; ++k) {
        const std::string n = "[" + std::to_string(k) + "]";
        t.add("BinarizeThreshold" + n,
              IntRef([](Settings& s, int i) -> int& { return s.BinarizeThreshold[i]; }), k,
              FieldFormat::Padded, ",")
            .reset = ResetStep::ScreenMode;
        t.add("BinarizeMask" + n,
              IntRef([](Settings& s, int i) -> int& { return s.BinarizeMask[i]; }), k,
              FieldFormat::Padded, ", ")
            .reset = ResetStep::ScreenMode;
        ++t.line;
        t.add("PatternSize" + n + ".Width",
              IntRef([](Settings& s, int i) -> int& { return s.PatternSize[i].Width; }), k,
              FieldFormat::Padded, ",")
            .reset = ResetStep::ScreenMode;
        t.add("PatternSize" + n + ".Height",
              IntRef([](Settings& s, int i) -> int& { return s.PatternSize[i].Height; }), k,
              FieldFormat::Padded, ", ")
            .reset = ResetStep::ScreenMode;
        ++t.line;
        for (int g = 0; g < kGlyphCount; ++g, ++t.line) {
            // One index carries both coordinates: glyph * kAreaCount + area.
            t.add("ReferencePattern[" + std::to_string(g) + "]" + n,
                  TextRef([](Settings& s, int i) -> std::string& {
                      return s.ReferencePattern[i / kAreaCount][i % kAreaCount];
                  }),
                  g * kAreaCount + k, FieldFormat::Plain, "  , ")
                .reset = ResetStep::ScreenMode;
        }
    }

    t.add("TargetWindowName",
          TextRef([](Settings& s, int) -> std::string& { return s.TargetWindowName; }), 0,
          FieldFormat::Plain, "     , ")
        .reset = ResetStep::Kept;
    return std::move(t.fields);
}

std::string twoDigits(int n) {
    return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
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

const SettingsField* findSettingsField(std::string_view name) {
    for (const auto& f : settingsFields())
        if (f.name == name)
            return &f;
    return nullptr;
}

std::optional<DialogRange> dialogRange(std::string_view name) {
    const SettingsField* f = findSettingsField(name);
    return f ? f->range : std::nullopt;
}

std::string lineLabel(int line) {
    static const std::array<const char*, 19> general{
        "Lvキャプチャ領域(1)、開始座標とサイズ",
        "Expキャプチャ領域(2)、開始座標とサイズ",
        "マネーキャプチャ領域(3)、開始座標とサイズ",
        "自動開始フラグ",
        "キャプチャインターバル(分)",
        "キャプチャ時に音を鳴らす",
        "時給ファイル保存場所",
        "時給ファイルをCSVで保存する",
        "時給記録ファイルを一ヶ月追記する",
        "ラグキャンセル時間(ｍ秒)",
        "起動時にKARVU起動確認遅延時間(秒)",
        "アプリケーション1を自動起動させるかと、そのファイルパス",
        "アプリケーション2を自動起動させるかと、そのファイルパス",
        "アプリケーション2を自動起動させる遅延時間(秒)",
        "撮影チェックを実行するかどうかと、撮影チェックインターバル(m秒)",
        "画像ファイルの保存拡張子",
        "マウスボタンジェスチャを監視するかどうかと、ジェスチャ入力待ち時間(m秒)",
        "お金の時給を監視するかどうかと、お金を認識するときの待機時間(m秒)",
        "グラフを表示するかどうかと、グラフ時間軸データ数、グラフの平均化データ数",
    };
    if (line >= 2 && line <= 20)
        return general[line - 2];
    if (line == kTargetLine)
        return "検索ウィンドウ名";
    if (line > 20 && line < kTargetLine) {
        // Thirteen lines per capture area: binarization, glyph size, eleven glyphs.
        const int k = (line - 21) / 13 + 1;
        const int row = (line - 21) % 13;
        const std::string area(1, char('0' + k));
        if (row == 0)
            return "画像２値化境界値とマスク値" + area;
        if (row == 1)
            return "基準画像サイズ";
        return "基準パターン画像変換文字列" + area + twoDigits(row - 2);
    }
    return {};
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
