#include "forms/OptionControls.h"

#include <algorithm>
#include <cassert>
#include <tuple>

#include "config/ExtendedSettings.h"

namespace mv {

namespace {

// Where an item goes: its control's place, then its part within the place.
struct Placed {
    OptionItem item;
    int column = 0;
    int part = 0;  // kCaption, kControl, kUnit; buttons and notes go between or after them
};
constexpr int kCaption = 0;
constexpr int kControl = 2;
constexpr int kUnit = 4;

std::vector<OptionControl> buildControls() {
    std::vector<OptionControl> controls;
    for (const SettingPlacement& p : settingPlacements()) {
        const SettingsField& f = settingsField(p.key, p.index);
        controls.push_back({&f, p.control, RunValue::None, f.range.value_or(SettingRange{})});
    }
    // The controls that store nothing in the configuration file: the debug strip, and our
    // own settings, kept in Mirvalto.ini.
    controls.push_back({nullptr,
                        {.kind = ControlKind::Check,
                         .page = 1,
                         .row = 9,
                         .control = "chkDebug",
                         .caption = "デバッグモード(遅くなります)"},
                        RunValue::DebugMode});
    controls.push_back({nullptr,
                        {.kind = ControlKind::Check,
                         .page = 1,
                         .row = 11,
                         .control = "chkStatusLine",
                         .caption = "ステータス行を表示"},
                        RunValue::StatusLine});
    controls.push_back(
        {nullptr,
         {.kind = ControlKind::Number,
          .page = 1,
          .row = 11,
          .column = 1,
          .control = "lblStatusWindow",
          .captionControl = "lblStatusWindow_t",
          .caption = "直近の集計",
          .unitControl = "lblStatusWindow_u",
          .unit = "分",
          .guide = "直近の時給を集計する時間を\r\n分で入力してください",
          .step = 10},
         RunValue::StatusWindowMinutes,
         {ExtendedSettings::kMinWindowMinutes, ExtendedSettings::kMaxWindowMinutes}});
    controls.push_back({nullptr,
                        {.kind = ControlKind::Check,
                         .page = 1,
                         .row = 11,
                         .column = 2,
                         .control = "chkStatusToday",
                         .caption = "今日の経験値"},
                        RunValue::StatusToday});
    // The overlay's row, in the style of the status line's.
    controls.push_back({nullptr,
                        {.kind = ControlKind::Check,
                         .page = 1,
                         .row = 12,
                         .control = "chkOverlay",
                         .caption = "ゲーム画面に重ねて表示"},
                        RunValue::Overlay});
    std::vector<DialogChoice> corners;
    const char* cornerCaptions[] = {"左上", "右上", "左下", "右下"};
    for (int c = 0; c < ExtendedSettings::kCornerCount; ++c)
        corners.push_back({"optOverlayCorner" + std::to_string(c), cornerCaptions[c], c});
    controls.push_back({nullptr,
                        {.kind = ControlKind::Choice,
                         .page = 1,
                         .row = 12,
                         .column = 1,
                         .control = "optOverlayCorner",
                         .choices = std::move(corners)},
                        RunValue::OverlayCorner});
    controls.push_back({nullptr,
                        {.kind = ControlKind::Number,
                         .page = 1,
                         .row = 12,
                         .column = 2,
                         .control = "lblOverlayOpacity",
                         .captionControl = "lblOverlayOpacity_t",
                         .caption = "不透明度",
                         .unitControl = "lblOverlayOpacity_u",
                         .unit = "％",
                         .guide = "重ねて表示する枠の不透明度を\r\n％で入力してください",
                         .step = 10},
                        RunValue::OverlayOpacity,
                        {ExtendedSettings::kMinOpacity, ExtendedSettings::kMaxOpacity}});
    // Beside the level-up watch whose series it tells of.
    controls.push_back({nullptr,
                        {.kind = ControlKind::Check,
                         .page = 1,
                         .row = 10,
                         .column = 2,
                         .control = "chkLevelUpNotify",
                         .caption = "デスクトップ通知"},
                        RunValue::LevelUpNotify});
    std::stable_sort(controls.begin(), controls.end(), [](const auto& a, const auto& b) {
        return std::tie(a.dialog.page, a.dialog.row, a.dialog.column) <
               std::tie(b.dialog.page, b.dialog.row, b.dialog.column);
    });
    return controls;
}

OptionItem item(ItemKind kind, int page, int row, std::string name, std::string text,
                int control = -1) {
    OptionItem i;
    i.kind = kind;
    i.page = page;
    i.row = row;
    i.name = std::move(name);
    i.text = std::move(text);
    i.control = control;
    return i;
}

ItemKind itemKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::Number:
            return ItemKind::Number;
        case ControlKind::Check:
            return ItemKind::Check;
        case ControlKind::Text:
            return ItemKind::Text;
        case ControlKind::Choice:
            break;
    }
    return ItemKind::Option;
}

void addControlItems(std::vector<Placed>& out, const DialogControl& d, int control) {
    auto add = [&](OptionItem i, int part) { out.push_back({std::move(i), d.column, part}); };
    // A check box carries its caption itself.
    if (!d.captionControl.empty())
        add(item(ItemKind::Label, d.page, d.row, d.captionControl, d.caption, control), kCaption);
    if (d.kind == ControlKind::Choice) {
        for (std::size_t c = 0; c < d.choices.size(); ++c) {
            OptionItem o = item(ItemKind::Option, d.page, d.row, d.choices[c].control,
                                d.choices[c].caption, control);
            o.choice = static_cast<int>(c);
            add(std::move(o), kControl);
        }
    } else {
        const std::string text = d.kind == ControlKind::Check ? d.caption : std::string();
        add(item(itemKind(d.kind), d.page, d.row, d.control, text, control), kControl);
    }
    if (!d.unitControl.empty())
        add(item(ItemKind::Label, d.page, d.row, d.unitControl, d.unit, control), kUnit);
}

struct Gesture {
    const char* text;
    const char* toolTip;
};
constexpr Gesture kGestures[] = {
    {"L-R-L-L(R)：一時停止 ON(OFF)",
     " ひだり-みぎ-ひだり-ひだり：ON　　ひだり-みぎ-ひだり-みぎ：OFF "},
    {"L-R-R-L(R)：両監視 ON(OFF)", " ひだり-みぎ-みぎ-ひだり：ON　　ひだり-みぎ-みぎ-みぎ：OFF "},
    {"R-L-L-L(R) ：DoHL(自動撮影) ON(OFF)",
     " みぎ-ひだり-ひだり-ひだり：ON　　みぎ-ひだり-ひだり-みぎ：OFF "},
    {"R-R-R-R    ：時給タイマリセット", " みぎ-みぎ-みぎ-みぎ：測定サイクルリセット "},
    {"LRﾀﾞﾌﾞﾙｸﾘｯｸ：スクリーンショット撮影", " 同時押し-同時押し：撮影 "},
};

// The widgets that show no value: notes, help texts, the pickers' buttons and the images.
void addFixedItems(std::vector<Placed>& out) {
    auto add = [&](OptionItem i, int column, int part) {
        out.push_back({std::move(i), column, part});
    };
    const int folder = optionControlIndex(SettingKey::SaveFolder);
    OptionItem browse = item(ItemKind::Button, 0, 3, "cmdSaveFolder", "参照", folder);
    browse.action = ItemAction::BrowseSaveFolder;
    add(browse, optionControls()[folder].dialog.column, kCaption + 1);
    const int file = optionControlIndex(SettingKey::SaveFile);
    add(item(ItemKind::Label, 0, 4, "lblSaveCsv", "", file), 0, kUnit + 1);

    add(item(ItemKind::Label, 1, 0, "lblSaveFormatB_t", "スクリーンショットのファイル形式"), 0, 0);
    for (int g = 0; g < 5; ++g) {
        OptionItem help =
            item(ItemKind::Label, 1, 4 + g, "lblGesture" + std::to_string(g), kGestures[g].text);
        help.toolTip = kGestures[g].toolTip;
        add(help, 0, 0);
    }

    for (int i = 0; i < 2; ++i) {
        const int path = optionControlIndex(SettingKey::StartUpPath, i);
        OptionItem pick =
            item(ItemKind::Button, 2, i, "cmdStartUp" + std::to_string(i), "参照", path);
        pick.action = ItemAction::BrowseStartUp;
        pick.actionIndex = i;
        add(pick, optionControls()[path].dialog.column - 1, kControl);
    }

    for (int k = 0; k < kAreaCount; ++k) {
        const std::string n = std::to_string(k);
        add(item(ItemKind::Label, 3, k, "lblCapture_t" + n,
                 "キャプチャ領域" + std::to_string(k + 1)),
            0, 0);
        add(item(ItemKind::Picture, 3, k, "picCapture" + n, ""), 5, 0);
    }
    OptionItem test = item(ItemKind::Button, 3, kAreaCount, "cmdCapture", "テスト");
    test.action = ItemAction::TestCapture;
    add(test, 0, 0);
    add(item(ItemKind::Label, 3, kAreaCount, "lblCaptureWait", "10秒後にキャプチャ"), 1, 0);
    OptionItem learn = item(ItemKind::Button, 3, kAreaCount, "cmdLearnDigits", "数字学習");
    learn.action = ItemAction::LearnDigits;
    add(learn, 2, 0);
    OptionItem pick = item(ItemKind::Button, 3, kAreaCount, "cmdPickAreas", "画面から選ぶ");
    pick.action = ItemAction::PickAreas;
    add(pick, 3, 0);
}

std::vector<OptionItem> buildItems() {
    std::vector<Placed> placed;
    const auto& controls = optionControls();
    for (std::size_t c = 0; c < controls.size(); ++c)
        addControlItems(placed, controls[c].dialog, static_cast<int>(c));
    addFixedItems(placed);
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.item.page, a.item.row, a.column, a.part) <
               std::tie(b.item.page, b.item.row, b.column, b.part);
    });
    std::vector<OptionItem> items;
    for (Placed& p : placed)
        items.push_back(std::move(p.item));
    return items;
}

}  // namespace

const std::vector<OptionControl>& optionControls() {
    static const std::vector<OptionControl> controls = buildControls();
    return controls;
}

int optionControlIndex(SettingKey key, int index) {
    const auto& controls = optionControls();
    const auto it = std::find_if(controls.begin(), controls.end(), [&](const OptionControl& c) {
        return c.field && c.field->key == key && c.field->index == index;
    });
    assert(it != controls.end());
    return static_cast<int>(it - controls.begin());
}

int runControlIndex(RunValue value) {
    const auto& controls = optionControls();
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [value](const OptionControl& c) { return c.run == value; });
    assert(it != controls.end());
    return static_cast<int>(it - controls.begin());
}

const std::vector<OptionItem>& optionItems() {
    static const std::vector<OptionItem> items = buildItems();
    return items;
}

}  // namespace mv
