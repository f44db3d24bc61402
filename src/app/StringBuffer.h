#pragma once

#include <string>
#include <string_view>

namespace mv {

// A string builder over a preallocated buffer of characters (Unicode code points). It grows
// only in steps of 256 characters, so an append copies just the appended piece, and there is
// always at least one spare character (length < BufferSize).
class StringBuffer {
  public:
    static constexpr int kInitialSize = 1024;
    static constexpr int kGrowStep = 256;

    StringBuffer();

    // The text as UTF-8.
    std::string Text() const;
    void Text(std::string_view s);

    int BufferSize() const { return static_cast<int>(m_buffer.size()); }
    // n above the capacity extends it with spaces; 0 or the same size changes nothing;
    // 0 < n < capacity cuts the buffer (and the text) to n characters.
    void BufferSize(int n);

    // The text's length in characters.
    int length() const { return m_length; }

    void Append(std::string_view s);
    void Append2(std::string_view a, std::string_view b);
    void AppendLF(std::string_view s);
    void Append2LF(std::string_view a, std::string_view b);

  private:
    void growFor(std::size_t needed);
    void put(const std::u32string& s);

    std::u32string m_buffer;
    int m_length = 0;
};

}  // namespace mv
