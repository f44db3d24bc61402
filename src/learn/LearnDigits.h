#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Settings.h"
#include "platform/WindowSystem.h"
#include "recognition/PatternText.h"
#include "recognition/ShownValue.h"

namespace mv {

struct App;

// A reference pattern that no pattern text can hold: where a digit has not been seen yet at
// the area's glyph width.
std::string unknownPattern(int width);

// Why a sample taught nothing.
enum class LessonError {
    None,
    FewerMarks,        // fewer separate marks of ink in the area than typed characters
    NoPair,            // no two digits side by side: no pitch to measure
    DoesNotFit,        // the digits do not fit cells of one width at the pitch found
    NoRoom,            // the delimiter after the last digit lies beyond the reading's reach
    TwoPatterns,       // one digit shown twice with different patterns
    SamePattern,       // two digits shown with the same pattern
    KnownAsOther,      // a digit shown with the pattern another digit already has
    InkAfter,          // level or money: no blank run right after the last digit
    NoSign,            // experience: no percent sign right after the last digit
    DelimiterIsDigit,  // the glyph after the last digit is a digit's
    ReadsOtherwise,    // the new patterns read the capture as something else
};

// What one capture of one area and the value typed for it teach.
struct DigitLesson {
    LessonError error = LessonError::None;
    // Details of the error.
    int inkMarks = 0;
    int characters = 0;
    int pitch = 0;
    int digit = -1;
    int otherDigit = -1;
    std::string pattern;
    std::string otherPattern;
    std::string reading;  // what the new patterns read (ReadsOtherwise)

    // The area's glyph width and all eleven reference patterns after the lesson.
    int width = 0;
    std::array<std::string, kGlyphCount> patterns;
    std::vector<int> learned;  // the digits taken from this capture, ascending
    std::vector<int> unknown;  // digits that still have no pattern at this width

    bool ok() const { return error == LessonError::None; }
};

// Finds the glyph cells of the typed characters in the area's pattern text (the separate marks
// of ink, left to right; the pitch of neighbouring digits is the glyph width; the cell after
// the last digit is the delimiter), takes each digit's pattern from its cell, and reads the
// same text again with the new patterns: the lesson is good only when that reading is the
// typed value. Digits not in the sample keep their patterns while the width stays the same.
DigitLesson learnDigits(const Settings& settings, int area, const PatternText& captured,
                        const ShownValue& value);

// Puts a good lesson's width and patterns into the area's settings.
void adoptLesson(Settings& settings, int area, const DigitLesson& lesson);

// The three areas of window converted as the settings say, without touching the run's own
// last conversions (CapturedPattern), which the measurement and the test buttons read.
std::array<PatternText, kAreaCount> captureAreas(const App& app, WindowHandle window);

// Learns each area from its last conversion and the value typed for it, and adopts the good
// lessons into settings: an area whose lesson failed keeps its settings.
std::array<DigitLesson, kAreaCount> learnAreas(Settings& settings,
                                               const std::array<PatternText, kAreaCount>& captured,
                                               const std::array<ShownValue, kAreaCount>& values);

// Digits as "1 2 5".
std::string digitList(const std::vector<int>& digits);

// The outcome in a line: "learned 1 2 5; still unknown 0 3 4 6 7 8 9 (glyph width 7)", or
// the reason nothing was learned.
std::string describeLesson(const DigitLesson& lesson);

}  // namespace mv
