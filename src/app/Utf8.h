#pragma once

#include <string>
#include <string_view>

namespace mv {

// Our strings are UTF-8; a character is one Unicode code point. A byte that does not start a
// valid sequence counts as one character and decodes as U+FFFD.
inline constexpr char32_t kReplacementChar = U'\uFFFD';

// Decodes the character at utf8[pos]: sets cp and returns its byte length (at least 1).
std::size_t decodeUtf8(std::string_view utf8, std::size_t pos, char32_t& cp);
std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t cp);
int charCount(std::string_view utf8);

}  // namespace mv
