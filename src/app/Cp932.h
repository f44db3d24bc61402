#pragma once

#include <string>
#include <string_view>

namespace mv {

// Conversions at the file edge between our UTF-8 strings and code page 932, by the operating
// system's table (platform/<system>/Cp932.cpp).
// Neither direction ever fails: a character that code page 932 cannot hold is written as '?'
// (as the system's own conversion does), and a byte sequence that is not valid in the
// source encoding becomes U+FFFD (decoding) or '?' (encoding), one per bad byte.
std::string toCp932(std::string_view utf8);
std::string fromCp932(std::string_view cp932);

// Display columns of a text, by the double-byte code page's rule: ASCII (including control
// characters) and half-width katakana U+FF61-U+FF9F count 1, every other character 2.
int DisplayWidth(std::string_view utf8);

}  // namespace mv
