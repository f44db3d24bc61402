/*
 * Holds a log's text, caret and selection, and calls m_onChange after each change. AppendLogText
 * adds to the text, trims old lines from the front and stores the result in one call.
 */
#include "app/LogBox.h"

#include <algorithm>

#include "app/TextSearch.h"

namespace mv {

void LogBox::setText(std::string text) {
    std::size_t caret = m_caret;
    setText(std::move(text), caret);
}

void LogBox::setText(std::string text, std::size_t caret) {
    m_text = std::move(text);
    // The caret is limited to the new text, which may be shorter than the old one.
    m_caret = std::min(caret, m_text.size());
    m_selectionLength = 0;
    changed();
}

void LogBox::setCaret(std::size_t caret, std::size_t selectionLength) {
    m_caret = std::min(caret, m_text.size());
    m_selectionLength = std::min(selectionLength, m_text.size() - m_caret);
    changed();
}

void LogBox::changed() {
    if (m_onChange) {
        m_onChange();
    }
}

void AppendLogText(LogBox& box, std::string_view text, int maxLines, bool caretToEnd) {
    std::string s = box.text();
    s += text;
    int lines = CountText(s, "\r\n");
    if (maxLines > 0 && lines > maxLines) {
        // With 12 line breaks and maxLines 10, the second break is looked up and the text before
        // it is dropped. A maxLines of 0 or less keeps everything.
        int p = FindNthText(s, "\r\n", lines - maxLines);
        s.erase(0, static_cast<std::size_t>(p - 1));
    }
    // Text and caret change together, so the widget repaints once.
    std::size_t caret = caretToEnd ? s.size() : box.caret();
    box.setText(std::move(s), caret);
}

}  // namespace mv
