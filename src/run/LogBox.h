#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace mv {

// What the last change did to the text, so that the widget can redo just that.
struct LogEdit {
    enum class Kind {
        Replaced,  // a new text altogether
        Appended,  // dropped left the front, the last appended bytes of the text are new
        Kept,      // only the caret or the selection moved
    };
    Kind kind = Kind::Replaced;
    std::string dropped;
    std::size_t appended = 0;
};

// The main window's log box (txtLog) as plain data: its text, caret and selection. The widget
// mirrors it: it registers onChange and follows lastEdit() (or repaints from text()) whenever
// it fires.
class LogBox {
  public:
    const std::string& text() const { return m_text; }
    // Caret and selection in bytes of the UTF-8 text.
    std::size_t caret() const { return m_caret; }
    std::size_t selectionLength() const { return m_selectionLength; }

    // Replaces the text; the caret is kept where it was, within the new text, selection 0.
    void setText(std::string text);
    // Replaces the text and puts the caret at caret (within the text), selection 0.
    void setText(std::string text, std::size_t caret);
    void setCaret(std::size_t caret, std::size_t selectionLength = 0);
    void clear() { setText({}); }
    // Appends text, then drops the first dropFront bytes of the result; the caret goes to caret
    // (within the text), selection 0.
    void append(std::string_view text, std::size_t dropFront, std::size_t caret);
    const LogEdit& lastEdit() const { return m_lastEdit; }

    // Called after every change. One listener (the widget); an empty function removes it.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

  private:
    void changed();

    std::string m_text;
    std::size_t m_caret = 0;
    std::size_t m_selectionLength = 0;
    LogEdit m_lastEdit;
    std::function<void()> m_onChange;
};

// The log box's line cap in every caller.
inline constexpr int kLogMaxLines = 512;

// Appends text; when the result holds more than maxLines CR LF pairs (maxLines > 0), drops
// the front up to (not including) the CR LF that ends the dropped part, so the box keeps an
// empty first line and the last maxLines lines. Caret to the end when caretToEnd. Notifies once.
void AppendLogText(LogBox& box, std::string_view text, int maxLines = kLogMaxLines,
                   bool caretToEnd = true);

}  // namespace mv
