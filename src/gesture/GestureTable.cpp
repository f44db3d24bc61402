#include "gesture/GestureTable.h"

#include <algorithm>

namespace mv {
namespace {

bool containsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [text](std::string_view p) { return text.find(p) != text.npos; });
}

}  // namespace

const std::vector<Gesture>& gestureTable() {
    // The beep codes of the click gestures spell the clicks: L as 1, R as 2.
    static const std::vector<Gesture> kTable = {
        {GestureCommand::Suspend,
         "LdLuRdRuLdLuLdLu",
         {1, 2, 1, 1},
         "マウスジェスチャ：時給測定一時停止"},
        {GestureCommand::Resume,
         "LdLuRdRuLdLuRdRu",
         {1, 2, 1, 2},
         "マウスジェスチャ：時給測定一時停止 解除"},
        {GestureCommand::MoneyScanOn,
         "LdLuRdRuRdRuLdLu",
         {1, 2, 2, 1},
         "マウスジェスチャ：両時給測定開始"},
        {GestureCommand::MoneyScanOff,
         "LdLuRdRuRdRuRdRu",
         {1, 2, 2, 2},
         "マウスジェスチャ：両時給測定停止"},
        {GestureCommand::WatchOn,
         "RdRuLdLuLdLuLdLu",
         {2, 1, 1, 1},
         "マウスジェスチャ：自動撮影 監視開始"},
        {GestureCommand::WatchOff,
         "RdRuLdLuLdLuRdRu",
         {2, 1, 1, 2},
         "マウスジェスチャ：自動撮影 監視終了"},
        {GestureCommand::CaptureNow,
         "RdRuRdRuRdRuRdRu",
         {2, 2, 2, 2},
         "マウスジェスチャ：時給サイクルタイマリセット"},
        {GestureCommand::PrintScreen, "", {3, 3, 0, 0}, "マウスジェスチャ：プリントスクリーン"},
    };
    return kTable;
}

std::string gestureTokens(const std::vector<MouseRecord>& records) {
    std::string s;
    for (const MouseRecord& r : records) {
        if (r.source == MouseRecord::Source::LeftButton) {
            s += r.pressed ? "Ld" : "Lu";
        } else if (r.source == MouseRecord::Source::RightButton) {
            s += r.pressed ? "Rd" : "Ru";
        }
    }
    return s;
}

std::optional<Gesture> matchGesture(std::string_view text) {
    const auto& table = gestureTable();
    for (const Gesture& g : table) {
        if (!g.pattern.empty() && text.find(g.pattern) != text.npos) {
            return g;
        }
    }
    // Both buttons pressed in either order and released in either order, then both pressed
    // again after that release.
    if (containsAny(text, {"LdRdLuRu", "RdLdLuRu", "LdRdRuLu", "RdLdRuLu"}) &&
        containsAny(text, {"LuRuLdRd", "RuLuLdRd", "LuRuRdLd", "RuLuRdLd"})) {
        return table.back();
    }
    return std::nullopt;
}

}  // namespace mv
