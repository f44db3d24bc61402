#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// A capture area's pixels as text: one group of four upper-case hexadecimal digits per pixel
// column, left to right, row 0 of the column as bit 0. Only the last four digits of a column
// value are kept, so a group is the column's low 16 bits.
//
// The value is immutable and shares its storage: copies are cheap, and a reading that waits
// in the middle keeps its own copy even if the area is converted again meanwhile.
class PatternText {
  public:
    PatternText() = default;
    static PatternText fromColumns(std::vector<std::uint16_t> columns);
    // A text of four-digit upper-case hexadecimal groups; nullopt for anything else
    // (lower case, a partial group, other characters).
    static std::optional<PatternText> parse(std::string_view text);

    const std::string& text() const { return m_data ? m_data->text : kNoText; }
    const std::vector<std::uint16_t>& columns() const {
        return m_data ? m_data->columns : kNoColumns;
    }
    // Every bit that is set in some column: a quick test of what a window can contain.
    std::uint16_t inkBits() const { return m_data ? m_data->inkBits : 0; }

    bool operator==(const PatternText& o) const { return text() == o.text(); }

  private:
    struct Data {
        std::vector<std::uint16_t> columns;
        std::string text;
        std::uint16_t inkBits = 0;
    };
    static inline const std::string kNoText;
    static inline const std::vector<std::uint16_t> kNoColumns;
    std::shared_ptr<const Data> m_data;
};

// The value of one hexadecimal digit ("0"-"9", "A"-"F"), or -1 for any other character.
int upperHexDigit(char c);

}  // namespace mv
