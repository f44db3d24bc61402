#include "run/LogBox.h"

#include <algorithm>

#include "app/TextSearch.h"

namespace mv {

void LogBox::setText(std::string text) {
    std::size_t caret = m_caret;
    setText(std::move(text), caret);
}

void LogBox::setText(std::string text, std::size_t caret) {
    m_text = std::move(text);
    m_caret = std::min(caret, m_text.size());
    m_selectionLength = 0;
    m_lastEdit = {};
    changed();
}

void LogBox::setCaret(std::size_t caret, std::size_t selectionLength) {
    m_caret = std::min(caret, m_text.size());
    m_selectionLength = std::min(selectionLength, m_text.size() - m_caret);
    m_lastEdit = {LogEdit::Kind::Kept, {}, 0};
    changed();
}

void LogBox::append(std::string_view text, std::size_t dropFront, std::size_t caret) {
    const std::size_t before = m_text.size();
    m_text += text;
    dropFront = std::min(dropFront, m_text.size());
    // A drop that reaches into the new text leaves nothing of the old one to keep.
    m_lastEdit = dropFront <= before
                     ? LogEdit{LogEdit::Kind::Appended, m_text.substr(0, dropFront), text.size()}
                     : LogEdit{};
    m_text.erase(0, dropFront);
    m_caret = std::min(caret, m_text.size());
    m_selectionLength = 0;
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
    std::size_t dropFront = 0;
    int lines = CountText(s, "\r\n");
    if (maxLines > 0 && lines > maxLines) {
        dropFront = static_cast<std::size_t>(FindNthText(s, "\r\n", lines - maxLines) - 1);
    }
    // Text and caret change together, so the widget repaints once.
    std::size_t caret = caretToEnd ? s.size() - dropFront : box.caret();
    box.append(text, dropFront, caret);
}

}  // namespace mv
