#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/Settings.h"
#include "learn/LearnDigits.h"
#include "recognition/PatternText.h"

namespace mv {

struct App;

// The "数字学習" dialog of the options page "認識領域設定": the three areas captured from the
// game window as the program sees them, and the values the game shows typed in, learned into
// the settings in memory like every other control of the options dialog ("保 存" writes them).
class DigitLearning {
  public:
    explicit DigitLearning(App& app) : m_app(app) {}

    // Copies the areas from the game window with the settings as they now stand. False, with
    // message() telling why, when no window has the target title.
    bool capture();
    bool captured() const { return m_captured; }
    const std::string& message() const { return m_message; }

    // The area as the reading sees it: columns of its pattern text, rows from the top.
    int columns(int area) const;
    int rows(int area) const;
    bool ink(int area, int column, int row) const;

    // Learns from the typed values ("125", "56.78%", "1,234,567"); each area whose new patterns
    // read its value back changes in the settings. One line per area says what was learned
    // and what is still unknown, or why the area is unchanged. Nothing is learned before a
    // capture; a value that is not a number as the game shows it changes that area not.
    std::array<std::string, kAreaCount> learn(const std::array<std::string, kAreaCount>& typed);
    // Whether the last learn changed an area: then the dialog says how the change is kept.
    bool changed() const { return m_changed; }
    static constexpr const char* kSaveNote = "「保 存」で設定ファイルに書き込みます";

  private:
    App& m_app;
    bool m_captured = false;
    bool m_changed = false;
    std::string m_message;
    std::array<PatternText, kAreaCount> m_areas;
};

// A lesson's outcome as the dialog tells it.
std::string lessonLine(int area, const DigitLesson& lesson);

}  // namespace mv
