#include "forms/PopupProtest.h"

#include <initializer_list>

namespace mv {
namespace {

// The frames of the little animations; their spaces (ideographic ones too) are part of them.
constexpr const char* kA1 = " 壁|　　                    ";
constexpr const char* kA2 = " 壁|ーﾟ)                    ";
constexpr const char* kA3 = " 壁|彡ｻｯ!                   ";
constexpr const char* kB1 = " (´・ω・`)ｼｮﾎﾞｰﾝ                        ";
constexpr const char* kB2 = " (´・ω・`)                              ";
constexpr const char* kB3 = " (´・ω:;.:...                           ";
constexpr const char* kB4 = " (´:;....::;.:. :::;.. ...               ";
constexpr const char* kB5 = "         .. ...;.:.  .. ...               ";
constexpr const char* kB6 = "               ...　....:::::;.・´)      ";
constexpr const char* kB7 = "                      ....:::ω・´)      ";
constexpr const char* kB8 = "                         (`・ω・´)      ";
constexpr const char* kB9 = "                         (`・ω・´)ｼｬｷｰﾝ ";
constexpr const char* kC1 = "ヾ(^-^)ゞﾀﾗﾗ ";
constexpr const char* kC2 = "ヾ(._.)〃ﾙﾝﾀﾀ";
constexpr const char* kC3 = "ヾ(^o^)ゞﾀﾗﾗﾝ";
constexpr const char* kC4 = "ヾ(._.)〃ﾗﾝ  ";
constexpr const char* kD1 = " φ(°ー°)ﾎｫﾎｫ　   ";
constexpr const char* kD2 = " φ(。＿。)ﾒﾓﾒﾓ　   ";
constexpr const char* kD3 = " φ(°－°)ﾌﾑﾌﾑ　   ";
constexpr const char* kD4 = " φ(。＿。)ｶｷｶｷ　   ";
constexpr const char* kD5 = " φ(°へ°)ﾌﾑﾌﾑ　   ";
constexpr const char* kD6 = " □(。＿。)ｹｼｹｼｹｼｹｼ ";
constexpr const char* kE1 = " (´∀｀  )　                         ";
constexpr const char* kE2 = " (´∀｀| )　                         ";
constexpr const char* kE3 = " (´∀｀||)　                         ";
constexpr const char* kE4 = " (´∀｀|・|)　ｿｰ                     ";
constexpr const char* kE5 = " (´∀｀|Д・)っ|)                    ";
constexpr const char* kE6 = " (´∀｀|Д・)っ|)＜中の人などいない！";
constexpr const char* kE7 = " (´∀｀||)三　ﾋﾟｼｬ!                  ";
constexpr const char* kF1 = " (　´_ゝ｀)ｸｯｸｯｸ･･･  ";
constexpr const char* kF2 = " (　´ ∀｀)ﾌﾊﾊﾊﾊ･･･　  ";
constexpr const char* kF3 = " (　゜ ∀゜)ﾊｧｰﾊｯﾊｯﾊｯﾊ!! ";
constexpr const char* kG0 =
    " m9(^Д^)  　　　　       　　　　　　　　　　　　　　　　　　　　　　　　　 ";
constexpr const char* kG1 =
    " m9(^Д^)ﾌﾟｷﾞｬｰ!  　　　　　　　　　　　　　　　　　　　　　　　　　　　　　 ";
constexpr const char* kG2 =
    " ⊂｀⌒m9^Д^)⊃ﾌﾟｷﾞｬｰ!!  　　　　　　　　　　　　　　　　　　　　　　　　　 ";
constexpr const char* kG3 =
    " ﾌﾟｷﾞｬ━⊂｀⌒m9^Д^)⊃━!!!   　　　　　　　　　　　　　　　　　　　　　　　";
constexpr const char* kG4 = " ﾌﾟｷﾞｬ━━≡≡≡⊂｀⌒m9^Д^)⊃━━ !!!!   　　　　　　　　　　　　　　　　　";
constexpr const char* kG5 = " ﾌﾟｷﾞｬ━━━━≡≡≡≡⊂｀⌒m9^Д^)⊃━━━━ !!!!!   　　　　　　　　　　　 ";
constexpr const char* kG6 = " ﾌﾟｷﾞｬ━━━━━━━≡≡≡≡≡⊂｀⌒m9^Д^)⊃━━ !!!!!!   　　　　　　　　　";
constexpr const char* kG7 = " ﾌﾟｷﾞｬ━━━━━━━≡≡≡≡≡⊂｀⌒m9^Д^)⊃━ !!!!!!   　　　　　　　　　　";
constexpr const char* kG8 =
    " 　　　　　　　　　　　　　　　　　Σ(ﾟ∀´(┗┐ヽ(・∀・ )ﾉﾌﾟｷﾞｬﾌﾟｷﾞｬｳﾙｾｰ!! ";

// frames[i] is followed by waits[i]; the last frame waits for nothing.
std::vector<ProtestStep> sequence(std::initializer_list<const char*> frames,
                                  std::initializer_list<int> waits) {
    std::vector<ProtestStep> steps;
    auto w = waits.begin();
    for (const char* f : frames) {
        steps.push_back({f, w != waits.end() ? *w++ : 0});
    }
    steps.back().waitAfterMs = 0;
    return steps;
}

// A first wait, then the same wait between all the other frames.
std::vector<ProtestStep> sequenceFirstThen(std::initializer_list<const char*> frames, int first,
                                           int others) {
    std::vector<ProtestStep> steps;
    for (const char* f : frames) {
        steps.push_back({f, steps.empty() ? first : others});
    }
    steps.back().waitAfterMs = 0;
    return steps;
}

std::vector<ProtestStep> wall(int a, int b) {
    return sequence({kA1, kA2, kA3}, {a, b});
}
std::vector<ProtestStep> shakin(int first, int others) {
    return sequenceFirstThen({kB1, kB2, kB3, kB4, kB5, kB6, kB7, kB8, kB9}, first, others);
}
std::vector<ProtestStep> dance(int w) {
    return sequenceFirstThen({kC1, kC2, kC3, kC4}, w, w);
}
std::vector<ProtestStep> memo(int w) {
    return sequenceFirstThen({kD1, kD2, kD3, kD4, kD5, kD6}, w, w);
}
std::vector<ProtestStep> peek(std::initializer_list<int> waits) {
    return sequence({kE1, kE2, kE3, kE4, kE5, kE6, kE7, kE1}, waits);
}
std::vector<ProtestStep> laugh(int a, int b) {
    return sequence({kF1, kF2, kF3}, {a, b});
}

std::vector<ProtestStep> one(std::string text) {
    return {{std::move(text), 0}};
}

}  // namespace

std::vector<ProtestStep> closeProtest(int n, const std::string& targetWindowName) {
    switch (n) {
        case 1:
        case 8:
        case 9:
            return one("閉じないでください。");
        case 2:
        case 3:
            return one(targetWindowName + "を起動すれば勝手に閉じますよ");
        case 4:
        case 5:
            return one("それともロギング終了しても閉じますけど");
        case 6:
        case 7:
            return one("いっそのことMirvaltoを閉じるとか？");
        case 10:
        case 11:
            return one("ちょｗおまっｗｗしつけーってｗｗｗ");
        case 12:
        case 13:
            return one("いい加減にしろやｗ");
        case 14:
        case 15:
            return one("・・・");
        case 16:
            return one("あんたも大概しつこいね。");
        case 17:
            return one("ｳｿﾃﾞｽ");
        case 18:
            return one("その代わり・・・");
        case 19:
            return {{"ハードディスクフォーマット\r\n始めるよ！", 2000},
                    {"Ｂドライブフォーマット開始・・・", 2000},
                    {"え、Ｂドライブなんて無い？", 2000},
                    {"Σ(ﾟдﾟlll)ｶﾞｰﾝ", 0}};
        case 20:
            return {{"ただの冗談だよっ", 2000}, {"安心汁！", 0}};
        case 25:
            return wall(2000, 2000);
        case 30:
            return shakin(2000, 1000);
        case 35:
            return dance(1000);
        case 40:
            return memo(1000);
        case 45:
            return peek({2000, 1000, 1000, 2000, 1000, 1000, 1000});
        case 50:
            return laugh(2000, 2000);
        case 55:
            return sequenceFirstThen({kG0, kG1, kG2, kG3, kG4, kG5, kG6, kG8}, 500, 1000);
        case 59:
            return one("ここからはさきほどの内容を早送りでお送りします");
        case 60:
            return wall(1000, 1000);
        case 65:
            return shakin(1000, 500);
        case 70:
            return dance(500);
        case 75:
            return memo(500);
        case 80:
            return peek({1000, 500, 500, 1000, 500, 500, 500});
        case 85:
            return laugh(1000, 1000);
        case 90:
            return sequenceFirstThen({kG1, kG2, kG3, kG4, kG5, kG7, kG8}, 250, 500);
        case 95:
        case 100:
        case 105:
            return one("暇ですか？");
        case 110:
            return one("ちょｗどんだけ暇ですかっ！？");
        default:
            break;
    }
    if (n >= 200) {
        return one(" っ 「キング・オブ・ひまじん」");
    }
    if (n >= 111) {
        return one("まじでおしまい");
    }
    return one("おしまい");
}

}  // namespace mv
