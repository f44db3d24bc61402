#pragma once

#include <string>
#include <string_view>

namespace mv {

class Questions;

// The number a text reads as: blanks anywhere are ignored, then an optional minus sign, digits
// with at most one point and an optional exponent are taken from the start, up to the first
// character that does not fit. An empty or non-numeric start reads as 0.
double numericReading(std::string_view text);

// The shortest decimal text that reads back as v: "4", "0.5", "-12.25".
std::string shortestDecimal(double v);

// What a character typed into txtInput does.
enum class InputKey {
    Pass,        // goes into the text
    Swallow,     // is dropped
    FocusEnter,  // Enter: the focus moves to "決 定"
};

inline constexpr char32_t kBackspace = 0x08;
inline constexpr char32_t kCtrlBackspace = 0x7F;
inline constexpr char32_t kEnter = 0x0D;

InputKey inputKey(char32_t typed);

// The numeric input dialog's state and its buttons' rules; FormInputCheck shows and binds it.
class InputCheck {
  public:
    static constexpr const char* kDefaultTitle = "パラメータ入力";

    enum class Outcome {
        Refused,     // an invalid character: its message was shown, nothing changed
        OutOfRange,  // its message was shown; the focus goes back into txtInput
        Closed,      // the dialog closes; value() is the result
    };

    explicit InputCheck(Questions& questions) : m_questions(questions) {}

    // The opening steps: bounds sorted, the texts set, the initial value in txtInput.
    void open(double min, double max, double ini, double increment, std::string msg,
              std::string title);

    std::string txtInput() const { return m_text; }
    void setTxtInput(std::string text) { m_text = std::move(text); }
    std::string lblminV() const { return shortestDecimal(m_lower); }
    std::string lblmaxv() const { return shortestDecimal(m_upper); }
    const std::string& lblmsg() const { return m_guide; }
    const std::string& title() const { return m_title; }
    double value() const { return m_value; }

    void cmdDec();
    void cmdInc();
    Outcome cmdEnter();
    // "キャンセル" and every other way of closing the window.
    void cmdCancel();

  private:
    // False, after its message, when txtInput holds a character outside the number alphabet.
    bool charactersValid();

    Questions& m_questions;
    double m_lower = 0;
    double m_upper = 0;
    double m_value = 0;
    double m_step = 0;
    std::string m_text;
    std::string m_guide;
    std::string m_title;
};

}  // namespace mv
