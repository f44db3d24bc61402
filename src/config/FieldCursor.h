#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace mv {

// Reads a configuration text field by field: a field ends at a comma or at the end of its
// line, and the blanks around it are dropped. Fields flow on across lines, so a line with a
// comma too many shifts every later field, as the file format has always done.
class FieldCursor {
  public:
    explicit FieldCursor(const std::vector<std::string>& lines) : m_lines(lines) {}

    // The next field, trimmed; nullopt once the text is used up.
    std::optional<std::string> field();
    // What is left of the current line, untrimmed; nullopt once the text is used up.
    std::optional<std::string> restOfLine();

  private:
    const std::vector<std::string>& m_lines;
    std::size_t m_line = 0;
    std::size_t m_column = 0;
};

// Drops the blanks at both ends.
std::string trimBlanks(const std::string& s);

}  // namespace mv
