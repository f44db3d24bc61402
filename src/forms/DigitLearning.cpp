/*
 * Copies the capture areas from the game window and turns the values typed for them into digit
 * patterns in the settings in memory. capture fills m_areas and sets m_captured; columns, rows and
 * ink let a dialog draw those copies, and learn works on the same copies, so what is drawn is what
 * is learned from. learn refuses every area until a capture has succeeded, and lessonLine words
 * the outcome of a lesson.
 */
#include "forms/DigitLearning.h"

#include "run/App.h"
#include "capture/Capture.h"
#include "forms/AreaCaptions.h"

namespace mv {

namespace {

std::string reason(const DigitLesson& lesson) {
    const std::string d = std::to_string(lesson.digit);
    const std::string e = std::to_string(lesson.otherDigit);
    // Each case uses only the lesson fields that go with its error: NoPair needs none, SamePattern
    // names both digits and the one pattern they share. lessonLine calls this for failed lessons
    // only, so None gives no text.
    switch (lesson.error) {
        case LessonError::None:
            return {};
        case LessonError::FewerMarks:
            return "領域の文字の塊が" + std::to_string(lesson.inkMarks) + "個しかなく、入力した" +
                   std::to_string(lesson.characters) + "文字に足りません";
        case LessonError::NoPair:
            return "数字が2つ並んでいないので文字の幅が測れません";
        case LessonError::DoesNotFit:
            return "数字が" + std::to_string(lesson.pitch) + "列の間隔で同じ幅に収まりません";
        case LessonError::NoRoom:
            return "最後の数字の後のデリミタが読み取れる範囲を越えています。領域を広げてください";
        case LessonError::TwoPatterns:
            return "数字" + d + "が2種類のパターンで現れました: " + lesson.pattern + " と " +
                   lesson.otherPattern;
        case LessonError::SamePattern:
            return "数字" + d + "と" + e + "が同じパターンです: " + lesson.pattern;
        case LessonError::KnownAsOther:
            return "数字" + d + "として入力された文字は既に" + e +
                   "のパターンです: " + lesson.pattern;
        case LessonError::InkAfter:
            return "入力した最後の数字の後にまだ文字があります";
        case LessonError::NoSign:
            return "入力した最後の数字の後に％がありません";
        case LessonError::DelimiterIsDigit:
            return "最後の数字の後の文字が数字" + d + "のパターンです: " + lesson.pattern;
        case LessonError::ReadsOtherwise:
            return "新しいパターンでは" + (lesson.reading.empty() ? std::string("何も読めません")
                                                                  : lesson.reading + "と読めます");
    }
    return {};
}

}  // namespace

bool DigitLearning::capture() {
    // Cleared before anything can fail, so that a failed copy leaves learn refusing instead of
    // working on an older one.
    m_captured = false;
    if (!m_app.ports.windows) {
        m_message = gameWindowMissing(m_app.settings);
        return false;
    }
    WindowHandle window = findTargetWindow(m_app);
    if (!window) {
        m_message = gameWindowMissing(m_app.settings);
        return false;
    }
    m_areas = captureAreas(m_app, window);
    m_captured = true;
    m_message.clear();
    return true;
}

int DigitLearning::columns(int area) const {
    return static_cast<int>(m_areas[area].columns().size());
}

int DigitLearning::rows(int area) const {
    // The area's height held to 0 to 16, because ink takes one bit per row and accepts no row
    // beyond 15: a height of 20 shows 16 rows, a negative one none.
    return std::min(std::max(m_app.settings.CaptureArea[area].ey, 0), 16);
}

bool DigitLearning::ink(int area, int column, int row) const {
    const auto& c = m_areas[area].columns();
    // The shift binds tighter than the mask: a column value of 5 has ink in rows 0 and 2 but not
    // in row 1. Places outside the copy count as blank.
    return column >= 0 && column < static_cast<int>(c.size()) && row >= 0 && row < 16 &&
           (c[static_cast<std::size_t>(column)] >> row & 1) != 0;
}

std::array<std::string, kAreaCount> DigitLearning::learn(
    const std::array<std::string, kAreaCount>& typed) {
    std::array<std::string, kAreaCount> lines;
    m_changed = false;
    for (int area = 0; area < kAreaCount; ++area) {
        const std::string caption = std::string(kAreaCaptions[area]) + ": ";
        if (!m_captured) {
            lines[area] = caption + "変更なし（キャプチャしていません）";
            continue;
        }
        const auto value = parseShownValue(typed[area]);
        if (!value) {
            lines[area] = caption + "変更なし（「" + typed[area] + "」は数値ではありません）";
            continue;
        }
        DigitLesson lesson = learnDigits(m_app.settings, area, m_areas[area], *value);
        if (lesson.ok()) {
            // Only a lesson that came out well reaches the settings; one area's failure leaves the
            // other areas' results in place.
            adoptLesson(m_app.settings, area, lesson);
            m_changed = true;
        }
        lines[area] = lessonLine(area, lesson);
    }
    return lines;
}

std::string lessonLine(int area, const DigitLesson& lesson) {
    const std::string caption = std::string(kAreaCaptions[area]) + ": ";
    if (!lesson.ok()) {
        return caption + "変更なし（" + reason(lesson) + "）";
    }
    return caption + digitList(lesson.learned) + " を学習しました（" +
           (lesson.unknown.empty() ? std::string("全数字既知")
                                   : "未学習 " + digitList(lesson.unknown)) +
           "、幅 " + std::to_string(lesson.width) + "）";
}

}  // namespace mv
