/*
 * Reads, steps and checks a number typed as text within two bounds. m_text is what the user edits;
 * cmdDec, cmdInc and cmdEnter first refuse it if it holds a character outside the alphabet, then
 * read it with numericReading to get m_value. open must come first, as it sets the bounds, the
 * step and the text. value() is the result once cmdEnter has returned Closed or cmdCancel has run.
 */
#include "forms/InputCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "forms/NumberInput.h"
#include "platform/Questions.h"

namespace mv {

namespace {

// The blank is allowed because numericReading drops it. inputKey judges single typed characters,
// but setTxtInput takes any text, hence this second test.
constexpr std::string_view kNumberAlphabet = " -.0123456789Ee";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

double numericReading(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ')
            s += c;
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && s[i] == '-')
        number += s[i++];
    bool digits = false;
    bool point = false;
    // Stops at the first character that does not fit, a second point included: "1 2.5.3" reads as
    // 12.5.
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += s[i];
    }
    // A lone "-" or "." holds no digit and could not be parsed below.
    if (!digits)
        return 0;
    // An exponent counts only with its digits: "1e" reads as 1.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        const std::size_t first = j;
        while (j < s.size() && isDigit(s[j]))
            exponent += s[j++];
        if (j > first)
            number += exponent;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too small to hold reads as 0; too large as the signed infinity, beyond every bound.
        const bool tiny = number.find("e-") != std::string::npos;
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return number.front() == '-' ? -magnitude : magnitude;
    }
    return value;
}

std::string shortestDecimal(double v) {
    if (v == 0)
        return "0";  // never "-0"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

InputKey inputKey(char32_t typed) {
    if (typed == kEnter)
        return InputKey::FocusEnter;
    if (typed == kBackspace || typed == kCtrlBackspace || typed == '-' || typed == '.' ||
        typed == 'E' || typed == 'e' || (typed >= '0' && typed <= '9'))
        return InputKey::Pass;
    return InputKey::Swallow;
}

void InputCheck::open(double min, double max, double ini, double increment, std::string msg,
                      std::string title) {
    // The bounds may come in either order, and the step loses its sign below so that cmdInc does
    // not step down on a negative increment.
    m_lower = std::min(min, max);
    m_upper = std::max(min, max);
    m_value = ini;
    m_step = std::fabs(increment);
    m_guide = std::move(msg);
    m_title = title.empty() ? kDefaultTitle : std::move(title);
    m_text = shortestDecimal(ini);
}

bool InputCheck::charactersValid() {
    if (m_text.find_first_not_of(kNumberAlphabet) == std::string::npos)
        return true;
    m_questions.ask("無効文字が含まれています。", "入力チェック", MsgButtons::Ok);
    return false;
}

void InputCheck::cmdDec() {
    if (!charactersValid())
        return;
    // Stepping starts from the text, not from m_value, so an edit made since the last step counts.
    // With a lower bound of 0 and a step of 5, a text of 3 becomes 0.
    m_value = std::max(numericReading(m_text) - m_step, m_lower);
    m_text = shortestDecimal(m_value);
}

void InputCheck::cmdInc() {
    if (!charactersValid())
        return;
    m_value = std::min(numericReading(m_text) + m_step, m_upper);
    m_text = shortestDecimal(m_value);
}

InputCheck::Outcome InputCheck::cmdEnter() {
    if (!charactersValid())
        return Outcome::Refused;
    m_value = numericReading(m_text);
    // Both bounds themselves are accepted; a number outside them leaves the text as it is for the
    // user to correct.
    if (m_value < m_lower || m_value > m_upper) {
        m_questions.ask(m_value < m_lower ? "入力下限を超えています" : "入力上限を超えています",
                        "入力エラー", MsgButtons::Ok);
        return Outcome::OutOfRange;
    }
    return Outcome::Closed;
}

void InputCheck::cmdCancel() {
    m_value = CancelValue;
}

}  // namespace mv
