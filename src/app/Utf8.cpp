/*
 * Converts between UTF-8 and code points, one character at a time. Decoding runs through
 * decodeUtf8, whose return value is the step to the next character, so toUtf32 and charCount agree
 * on what one character is. Malformed input is never an error: it becomes replacement characters,
 * and encoding those does not give the original bytes back.
 */
#include "app/Utf8.h"

namespace mv {

// pos must lie inside s. cp holds the replacement character until a sequence has passed every
// check, so the early returns of 1 skip just the lead byte and decoding resumes at the next one.
std::size_t decodeUtf8(std::string_view s, std::size_t pos, char32_t& cp) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    cp = kReplacementChar;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        value = b0 & 0x1F;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        value = b0 & 0x0F;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        value = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return 1;
    }
    if (pos + len > s.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < len; ++k) {
        unsigned char b = byte(pos + k);
        if ((b & 0xC0) != 0x80) {
            return 1;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        value = (value << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        // For example, E0 80 80 decodes to 0, below the three-byte minimum of 0x800.
        return 1;
    }
    cp = value;
    return len;
}

std::u32string toUtf32(std::string_view utf8) {
    std::u32string out;
    // Enough for any input, as each character uses at least one byte.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        i += decodeUtf8(utf8, i, cp);
        out.push_back(cp);
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        appendUtf8(out, cp);
    }
    return out;
}

int charCount(std::string_view utf8) {
    int n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++n) {
        char32_t cp;
        i += decodeUtf8(utf8, i, cp);
    }
    return n;
}

}  // namespace mv
