/*
 * Both readers share one position, and field hands over to restOfLine when no comma is left,
 * because only restOfLine moves on to the next line.
 */
#include "config/FieldCursor.h"

namespace mv {

std::string trimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

std::optional<std::string> FieldCursor::field() {
    if (m_line >= m_lines.size())
        return std::nullopt;
    const std::string& line = m_lines[m_line];
    // A comma at the very end leaves the column equal to the line's size, so "5," gives "5" and
    // then an empty field before the next line starts.
    const auto comma = m_column <= line.size() ? line.find(',', m_column) : std::string::npos;
    if (comma == std::string::npos)
        return trimBlanks(*restOfLine());
    std::string raw = line.substr(m_column, comma - m_column);
    m_column = comma + 1;
    return trimBlanks(raw);
}

std::optional<std::string> FieldCursor::restOfLine() {
    if (m_line >= m_lines.size())
        return std::nullopt;
    const std::string& line = m_lines[m_line];
    std::string rest = m_column < line.size() ? line.substr(m_column) : std::string();
    ++m_line;
    m_column = 0;
    return rest;
}

}  // namespace mv
