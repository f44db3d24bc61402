/*
 * Learns the glyph patterns of an area by matching its captured ink with the value a user typed
 * for it. The ink is cut into runs of columns, layOut deals the runs out to the typed characters,
 * and each way of dealing them becomes one Lesson. A lesson measures the digit pitch, places equal
 * cells, cuts the patterns out and reads the area back with them as proof. Settings change only
 * through adoptLesson, which learnAreas calls for lessons that succeeded and verify calls on its
 * own copy.
 */
#include "learn/LearnDigits.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "run/App.h"
#include "capture/ConvertArea.h"
#include "capture/RecognizeArea.h"

namespace mv {

namespace {

// A run of ink columns, first and last column.
struct Ink {
    int left = 0;
    int right = 0;
};

// Columns 0, 5, 3, 0, 1 give the runs 1 to 2 and 4 to 4. A blank column ends a run, and an area
// without ink gives an empty list.
std::vector<Ink> inkRuns(const std::vector<std::uint16_t>& columns) {
    std::vector<Ink> runs;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        if (columns[c] == 0) {
            continue;
        }
        if (!runs.empty() && runs.back().right == c - 1) {
            runs.back().right = c;
        } else {
            runs.push_back({c, c});
        }
    }
    return runs;
}

// A pattern has four characters per column. The length alone does not tell a known one, since
// unknownPattern fills the same length with '?'.
bool knownAt(const std::string& pattern, int width) {
    return width > 0 && pattern.size() == 4u * static_cast<unsigned>(width) &&
           PatternText::parse(pattern).has_value();
}

// The range start to start + width has to lie inside columns; the callers see to that before they
// cut.
std::string cellText(const std::vector<std::uint16_t>& columns, int start, int width) {
    return PatternText::fromColumns({columns.begin() + start, columns.begin() + start + width})
        .text();
}

// Digits side by side, drawn at one pitch: the runs of ink they make (touching digits share
// a run), and the cells found for them.
struct Group {
    std::vector<int> digits;  // in order
    std::vector<Ink> runs;
    // Parallel to runs, each at least 1, and together the number of digits: three digits of which
    // the first two touch have two runs and the shares 2, 1.
    std::vector<int> shares;  // how many digits each run holds
    // Both ends are taken over all digits of the group after each is moved back onto the first
    // cell, so they bound the ink that one cell must hold.
    int inkLeft = 0;          // ink relative to the group's first cell position
    int inkRight = 0;
    int start = 0;  // the first cell's column
};

// One attempt at a lesson, for one way of laying the digits over the runs. It refers to the
// settings, the capture and the value without copying them, so they must outlive it; the groups
// are its own copy. Run it once, as the steps build on the members that the earlier ones filled.
class Lesson {
  public:
    Lesson(const Settings& settings, int area, const PatternText& captured, const ShownValue& value,
           std::vector<Group> groups)
        : m_settings(settings),
          m_area(area),
          m_captured(captured),
          m_columns(captured.columns()),
          m_value(value),
          m_groups(std::move(groups)) {}

    // Each step needs what the one before it found: the cells need the pitch, the patterns need
    // the cells. The first failing step has put its error into the result, and the fields filled
    // until then stay for the message.
    DigitLesson run() {
        if (!measurePitch() || !placeCells() || !takePatterns()) {
            return m_result;
        }
        verify();
        return m_result;
    }

  private:
    bool fail(LessonError error) {
        m_result.error = error;
        return false;
    }

    const std::string& stored(int glyph) const {
        return m_settings.ReferencePattern[glyph][m_area];
    }

    // The median distance between the centres of neighbouring digits; a run that holds
    // several digits is shared out evenly among them.
    bool measurePitch() {
        // Distances are taken within a group, not across a mark, where the gap is no digit pitch.
        std::vector<double> distances;
        for (const Group& g : m_groups) {
            std::vector<double> centres;
            for (std::size_t r = 0; r < g.runs.size(); ++r) {
                // A run from column 10 to 17 that holds two digits gives parts of 4 columns and
                // centres at 12 and 16, so a distance of 4.
                const double part = (g.runs[r].right - g.runs[r].left + 1.0) / g.shares[r];
                for (int i = 0; i < g.shares[r]; ++i) {
                    centres.push_back(g.runs[r].left + (i + 0.5) * part);
                }
            }
            for (std::size_t k = 1; k < centres.size(); ++k) {
                distances.push_back(centres[k] - centres[k - 1]);
            }
        }
        if (distances.empty()) {
            // One digit alone shows no pitch; the width that earlier lessons taught the area
            // is its pitch, as the reading steps from glyph to glyph.
            const int width = m_settings.PatternSize[m_area].Width;
            bool taught = false;
            // Glyph indexes below kDelimiterGlyph are the digits; one known digit is enough to
            // show that the width was learned and is not just a preset.
            for (int d = 0; d < kDelimiterGlyph; ++d) {
                taught = taught || knownAt(stored(d), width);
            }
            if (!taught) {
                return fail(LessonError::NoPair);
            }
            m_pitch = width;
        } else {
            std::sort(distances.begin(), distances.end());
            // An even count takes the lower of the two middle values: 6, 6.5, 7, 12 gives 6.5,
            // rounded to 7. The odd gap of one narrow or wide digit thus does not move the pitch
            // as an average would.
            m_pitch = std::max(1, static_cast<int>(distances[(distances.size() - 1) / 2] + 0.5));
        }
        m_result.pitch = m_pitch;
        for (Group& g : m_groups) {
            int k = 0;
            for (std::size_t r = 0; r < g.runs.size(); ++r) {
                // k is the index of the run's first digit here and, less one, of its last digit
                // below. At pitch 6 the runs 10 to 13 and 17 to 20 fold to 10 to 13 and 11 to 14,
                // so the group's ink is 10 to 14.
                const int left = g.runs[r].left - k * m_pitch;
                k += g.shares[r];
                const int right = g.runs[r].right - (k - 1) * m_pitch;
                g.inkLeft = r == 0 ? left : std::min(g.inkLeft, left);
                g.inkRight = r == 0 ? right : std::max(g.inkRight, right);
            }
            // Ink wider than the pitch would need cells that overlap their neighbours.
            if (g.inkRight - g.inkLeft + 1 > m_pitch) {
                return fail(LessonError::DoesNotFit);
            }
        }
        return true;
    }

    // The ink in the middle of its cell, any spare column in front.
    static int centred(const Group& g, int width) {
        // Ink from 10 to 14 in a cell of 8 leaves 3 spare columns: (3 + 1) / 2 = 2 go in front and
        // 1 behind, so the cell starts at 8.
        return g.inkLeft - (width - (g.inkRight - g.inkLeft + 1) + 1) / 2;
    }

    // Cells of the area's present width, where that still holds the ink and agrees with the
    // digits it knows, keep the patterns of the earlier lessons in step.
    bool placeAtPresentWidth() {
        const int width = m_settings.PatternSize[m_area].Width;
        if (width < 1 || width > m_pitch) {
            return false;
        }
        for (Group& g : m_groups) {
            // The earliest start whose cell still reaches the ink's last column. The latest is
            // inkLeft, so an empty range means that the ink is wider than the cell, or begins
            // before column 0 once folded.
            const int lowest = std::max(0, g.inkRight - width + 1);
            if (lowest > g.inkLeft) {
                return false;
            }
            const int preferred = std::clamp(centred(g, width), lowest, g.inkLeft);
            std::optional<int> best;
            bool knowsOne = false;
            // Tries every start that keeps the ink inside the cell. A start agrees when each digit
            // already known at this width comes out exactly as stored; digits not yet known have
            // no say. Among those that agree the one nearest the centred position wins, the left
            // one on a tie.
            for (int start = lowest; start <= g.inkLeft; ++start) {
                bool agrees = true;
                for (std::size_t k = 0; k < g.digits.size(); ++k) {
                    const int digit = g.digits[k];
                    const int cell = start + static_cast<int>(k) * m_pitch;
                    if (knownAt(stored(digit), width)) {
                        knowsOne = true;
                        agrees = agrees && cell + width <= static_cast<int>(m_columns.size()) &&
                                 cellText(m_columns, cell, width) == stored(digit);
                    }
                }
                if (agrees &&
                    (!best || std::abs(start - preferred) < std::abs(*best - preferred))) {
                    best = start;
                }
            }
            // A known digit that matches at no start means that these cells are out of step with
            // the stored patterns. Starts already set for earlier groups do no harm, as
            // placeAtPitch sets them all again.
            if (knowsOne && !best) {
                return false;
            }
            g.start = knowsOne ? *best : preferred;
        }
        m_width = width;
        return true;
    }

    // Otherwise cells of the pitch's width; blank columns that the area does not show in front
    // of the first digit are not part of the glyph.
    bool placeAtPitch() {
        // The largest number of columns by which a centred cell would begin before column 0. It is
        // taken over all groups, because they share one glyph width.
        int shrink = 0;
        for (Group& g : m_groups) {
            g.start = centred(g, m_pitch);
            shrink = std::max(shrink, -g.start);
        }
        m_width = m_pitch - shrink;
        for (Group& g : m_groups) {
            // The cells lose columns in front while their right edge stays. At pitch 8 with a
            // shrink of 2, a cell starting at 5 becomes one of width 6 starting at 7, and both end
            // before column 13. A start that passes inkLeft would cut off ink.
            g.start += shrink;
            if (g.start > g.inkLeft || m_width < 1) {
                return fail(LessonError::DoesNotFit);
            }
        }
        return true;
    }

    bool placeCells() {
        // The first way refuses without setting an error, so that the second can still succeed; an
        // error comes from the second alone.
        if (!placeAtPresentWidth() && !placeAtPitch()) {
            return false;
        }
        m_result.width = m_width;
        const Group& last = m_groups.back();
        // The delimiter is the cell one pitch after the last digit. With 40 columns and a width of
        // 6 it may start at column 33 at the latest, which also keeps the last group's cells
        // inside the columns.
        m_delimiter = last.start + static_cast<int>(last.digits.size()) * m_pitch;
        // The reading looks at no glyph that starts in the area's last width columns.
        if (m_delimiter > static_cast<int>(m_columns.size()) - m_width - 1) {
            return fail(LessonError::NoRoom);
        }
        return true;
    }

    bool takePatterns() {
        // Stored patterns fit only the width they were cut at. When the width changes, all of them
        // give way to unknown ones, and digits that this value does not show have to be learned
        // again.
        const bool sameWidth = m_width == m_settings.PatternSize[m_area].Width;
        for (int g = 0; g < kGlyphCount; ++g) {
            m_result.patterns[g] = sameWidth ? stored(g) : unknownPattern(m_width);
        }
        std::array<std::string, kDelimiterGlyph> seen;
        for (const Group& g : m_groups) {
            for (std::size_t k = 0; k < g.digits.size(); ++k) {
                const int digit = g.digits[k];
                const std::string cell =
                    cellText(m_columns, g.start + static_cast<int>(k) * m_pitch, m_width);
                // A digit shown twice must give the same cell to the pixel, since only one pattern
                // is kept for it.
                if (!seen[digit].empty() && seen[digit] != cell) {
                    m_result.digit = digit;
                    m_result.pattern = seen[digit];
                    m_result.otherPattern = cell;
                    return fail(LessonError::TwoPatterns);
                }
                seen[digit] = cell;
            }
        }
        for (int d = 0; d < kDelimiterGlyph; ++d) {
            if (seen[d].empty()) {
                continue;
            }
            for (int e = 0; e < kDelimiterGlyph; ++e) {
                if (e == d) {
                    continue;
                }
                // A digit that is also shown is compared by its new cell, as its stored pattern is
                // about to be replaced; the others are compared by the pattern they keep.
                const bool shownToo = !seen[e].empty();
                if ((shownToo ? seen[e] : m_result.patterns[e]) == seen[d]) {
                    m_result.digit = d;
                    m_result.otherDigit = e;
                    m_result.pattern = seen[d];
                    return fail(shownToo ? LessonError::SamePattern : LessonError::KnownAsOther);
                }
            }
            m_result.learned.push_back(d);
        }
        // Stored after all comparisons, because those still need the earlier patterns in m_result.
        for (int d = 0; d < kDelimiterGlyph; ++d) {
            if (!seen[d].empty()) {
                m_result.patterns[d] = seen[d];
            }
        }
        const std::string delimiter = cellText(m_columns, m_delimiter, m_width);
        // Experience ends with its percent sign, level and money with a blank run.
        const bool blank = delimiter.find_first_not_of('0') == std::string::npos;
        // Area 1 must have ink here and the other areas must have none, so the two being equal is
        // the error in both cases.
        if (blank == (m_area == 1)) {
            return fail(blank ? LessonError::NoSign : LessonError::InkAfter);
        }
        // A delimiter that looks like a digit could not end the number. Patterns kept from earlier
        // lessons count here as well.
        for (int d = 0; d < kDelimiterGlyph; ++d) {
            if (m_result.patterns[d] == delimiter) {
                m_result.digit = d;
                m_result.pattern = delimiter;
                return fail(LessonError::DelimiterIsDigit);
            }
        }
        m_result.patterns[kDelimiterGlyph] = delimiter;
        // Digits without a pattern are listed for the message and do not make the lesson fail.
        for (int d = 0; d < kDelimiterGlyph; ++d) {
            if (!knownAt(m_result.patterns[d], m_width)) {
                m_result.unknown.push_back(d);
            }
        }
        return true;
    }

    // Proves the lesson by running the real recognition on the same capture. The new patterns go
    // into a copy of the settings, so a lesson that reads wrongly leaves the caller's settings as
    // they were.
    void verify() {
        App trial;
        trial.settings = m_settings;
        trial.settings.Lag = 0;
        adoptLesson(trial.settings, m_area, m_result);
        trial.recognition.CapturedPattern[m_area] = m_captured;
        m_result.reading = RecognizeArea(trial, m_area);
        if (m_result.reading != m_value.reading) {
            m_result.error = LessonError::ReadsOtherwise;
        }
    }

    const Settings& m_settings;
    int m_area;
    const PatternText& m_captured;
    const std::vector<std::uint16_t>& m_columns;
    const ShownValue& m_value;
    int m_pitch = 0;
    int m_width = 0;
    int m_delimiter = 0;
    std::vector<Group> m_groups;
    DigitLesson m_result;
};

}  // namespace

// A width of 6 gives 24 question marks; zero or a negative width gives an empty string.
std::string unknownPattern(int width) {
    return std::string(4u * static_cast<unsigned>(std::max(width, 0)), '?');
}

namespace {

// The ways to lay the typed characters over the area's runs of ink from run `next` on: every
// mark one run of its own, every group of digits one run per digit, or with `touching` as few
// as one run (touching digits share one), ways with more runs per group first.
void layOut(const ShownValue& value, const std::vector<Ink>& runs, std::size_t next,
            std::size_t character, bool touching, std::vector<Group>& groups,
            const std::function<bool(const std::vector<Group>&)>& tryOne, bool& done) {
    // Works by recursion: each call places one mark or one whole group of digits and leaves the
    // rest to the next call. Once tryOne accepts a way, done makes the open calls return without
    // trying more.
    const std::string& chars = value.characters;
    if (done) {
        return;
    }
    // Runs may be left over at this point, such as the percent sign of experience. The ink right
    // after the last digit is judged in takePatterns.
    if (character == chars.size()) {
        done = tryOne(groups);
        return;
    }
    if (chars[character] == '.') {
        // With no run left for the mark, this way ends without tryOne being called.
        if (next < runs.size()) {
            layOut(value, runs, next + 1, character + 1, touching, groups, tryOne, done);
        }
        return;
    }
    Group g;
    std::size_t end = character;
    while (end < chars.size() && chars[end] != '.') {
        g.digits.push_back(chars[end++] - '0');
    }
    const std::size_t count = g.digits.size();
    const std::size_t left = runs.size() - std::min(next, runs.size());
    // The lower bound is at least 1, as a group has at least one digit, so the unsigned counter
    // stops before it could wrap. Without touching, the loop runs once at most, and not at all
    // when too few runs are left.
    for (std::size_t used = std::min(count, left); used >= (touching ? 1 : count) && !done;
         --used) {
        g.runs.assign(runs.begin() + static_cast<std::ptrdiff_t>(next),
                      runs.begin() + static_cast<std::ptrdiff_t>(next + used));
        // The widest runs hold the digits beyond one each.
        g.shares.assign(used, 1);
        // Each further digit goes to the run with the most columns per digit so far. Runs of 5 and
        // 17 columns for four digits start at 1 and 1; the second gets a share, is still wider at
        // 8.5 each, gets another, and the shares end as 1 and 3.
        for (std::size_t extra = count - used; extra > 0; --extra) {
            std::size_t widest = 0;
            double most = -1;
            for (std::size_t r = 0; r < used; ++r) {
                const double each = (g.runs[r].right - g.runs[r].left + 1.0) / g.shares[r];
                if (each > most) {
                    most = each;
                    widest = r;
                }
            }
            ++g.shares[widest];
        }
        groups.push_back(g);
        layOut(value, runs, next + used, end, touching, groups, tryOne, done);
        // Takes the group off again, so that the next count starts from the same list; a lesson
        // already run had its own copy.
        groups.pop_back();
    }
}

DigitLesson learnAsTyped(const Settings& settings, int area, const PatternText& captured,
                         const ShownValue& value) {
    const std::vector<Ink> runs = inkRuns(captured.columns());
    DigitLesson first;
    // Preset for the case that no way of laying out the characters reaches tryOne.
    first.error = LessonError::FewerMarks;
    first.inkMarks = static_cast<int>(runs.size());
    first.characters = static_cast<int>(value.characters.size());
    bool tried = false;
    bool done = false;
    std::vector<Group> groups;
    const auto tryOne = [&](const std::vector<Group>& laid) {
        DigitLesson lesson = Lesson(settings, area, captured, value, laid).run();
        // Keeps the first lesson tried, whose way gives each digit its own run where that is
        // possible, until one succeeds. Later failures do not replace its error.
        if (lesson.ok() || !tried) {
            first = std::move(lesson);
            tried = true;
        }
        return first.ok();
    };
    // Digits are taken to touch only where the area has too few runs for one each: otherwise
    // any value could be cut out of any ink.
    layOut(value, runs, 0, 0, false, groups, tryOne, done);
    if (!tried) {
        // When touching digits do not succeed either, the report goes back to too few marks.
        // learnDigits depends on that error to try again without commas.
        const DigitLesson tooFew = first;
        layOut(value, runs, 0, 0, true, groups, tryOne, done);
        if (!first.ok()) {
            first = tooFew;
        }
    }
    return first;
}

}  // namespace

DigitLesson learnDigits(const Settings& settings, int area, const PatternText& captured,
                        const ShownValue& value) {
    DigitLesson lesson = learnAsTyped(settings, area, captured, value);
    // Grouping commas typed for a number that the game draws without them leave too few
    // marks: then the digits alone are matched.
    if (lesson.error != LessonError::FewerMarks || value.ungrouped.empty() ||
        value.ungrouped == value.characters) {
        return lesson;
    }
    // Only the characters to lay out change. The reading stays, so verify still compares with the
    // same value.
    ShownValue digitsAlone = value;
    digitsAlone.characters = value.ungrouped;
    return learnAsTyped(settings, area, captured, digitsAlone);
}

// Width and patterns belong together, as a pattern's length follows from the width. The lesson
// should be one that succeeded, or the trial of one in verify, since a lesson that failed early
// has no patterns to give.
void adoptLesson(Settings& settings, int area, const DigitLesson& lesson) {
    settings.PatternSize[area].Width = lesson.width;
    for (int g = 0; g < kGlyphCount; ++g) {
        settings.ReferencePattern[g][area] = lesson.patterns[g];
    }
}

// Converts the areas in a scratch App with the same ports, folder and settings, so the captured
// patterns of the running one are not overwritten.
std::array<PatternText, kAreaCount> captureAreas(const App& app, WindowHandle window) {
    App scratch;
    scratch.ports = app.ports;
    scratch.programFolder = app.programFolder;
    scratch.settings = app.settings;
    for (int area = 0; area < kAreaCount; ++area) {
        ConvertSettingsArea(scratch, window, area);
    }
    return scratch.recognition.CapturedPattern;
}

std::array<DigitLesson, kAreaCount> learnAreas(Settings& settings,
                                               const std::array<PatternText, kAreaCount>& captured,
                                               const std::array<ShownValue, kAreaCount>& values) {
    std::array<DigitLesson, kAreaCount> lessons;
    for (int area = 0; area < kAreaCount; ++area) {
        lessons[area] = learnDigits(settings, area, captured[area], values[area]);
        // An area whose lesson failed keeps its settings while the others are still adopted, so
        // the caller has to look at each lesson.
        if (lessons[area].ok()) {
            adoptLesson(settings, area, lessons[area]);
        }
    }
    return lessons;
}

std::string digitList(const std::vector<int>& digits) {
    std::string text;
    for (int d : digits) {
        text += (text.empty() ? "" : " ") + std::to_string(d);
    }
    return text;
}

std::string describeLesson(const DigitLesson& lesson) {
    // These digits mean something only for the errors that set them, and just those cases below
    // print them.
    const std::string d = std::to_string(lesson.digit);
    const std::string e = std::to_string(lesson.otherDigit);
    switch (lesson.error) {
        case LessonError::None:
            return "learned " + digitList(lesson.learned) + "; " +
                   (lesson.unknown.empty() ? "every digit known"
                                           : "still unknown " + digitList(lesson.unknown)) +
                   " (glyph width " + std::to_string(lesson.width) + ")";
        case LessonError::FewerMarks:
            return "the area shows " + std::to_string(lesson.inkMarks) +
                   " separate marks of ink, too few for the " + std::to_string(lesson.characters) +
                   " characters typed";
        case LessonError::NoPair:
            return "no two digits side by side: the glyph width cannot be measured";
        case LessonError::DoesNotFit:
            return "the digits do not fit glyph cells of one width at a pitch of " +
                   std::to_string(lesson.pitch) + " columns";
        case LessonError::NoRoom:
            return "the delimiter after the last digit lies beyond the reading's reach: widen "
                   "the area";
        case LessonError::TwoPatterns:
            return "digit " + d + " is shown twice with different patterns: " + lesson.pattern +
                   " and " + lesson.otherPattern;
        case LessonError::SamePattern:
            return "digits " + d + " and " + e + " are shown with the same pattern " +
                   lesson.pattern;
        case LessonError::KnownAsOther:
            return "the glyph typed as " + d + " is the known pattern of " + e + ": " +
                   lesson.pattern;
        case LessonError::InkAfter:
            return "the area shows more ink right after the last digit typed";
        case LessonError::NoSign:
            return "no percent sign right after the last digit typed";
        case LessonError::DelimiterIsDigit:
            return "the glyph after the last digit typed is the pattern of " + d + ": " +
                   lesson.pattern;
        case LessonError::ReadsOtherwise:
            return "with the new patterns the area reads " +
                   (lesson.reading.empty() ? std::string("nothing") : lesson.reading) +
                   ", not the value typed";
    }
    // Reached only by a value outside the cases above.
    return {};
}

}  // namespace mv
