// The conversions of app/Cp932.h by iconv's "CP932" table.
#include "app/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "app/Utf8.h"

namespace mv {
namespace {

// Runs iconv over the whole input. At a byte it cannot convert, appends replacement and skips
// skipLength(position) input bytes, then goes on.
template <class Skip>
std::string convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, Skip skipLength) {
    std::string out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // No converter: keep ASCII, replace the rest, so callers still get usable text.
        for (char c : in) {
            if (static_cast<unsigned char>(c) < 0x80) {
                out.push_back(c);
            } else {
                out += replacement;
            }
        }
        return out;
    }
    out.reserve(in.size() * 3 / 2 + 16);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char chunk[1024];
    while (inLeft > 0) {
        char* outPtr = chunk;
        std::size_t outLeft = sizeof chunk;
        std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(chunk, static_cast<std::size_t>(outPtr - chunk));
        if (r != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        // EILSEQ or EINVAL (a sequence cut off at the end): replace and resynchronise.
        std::size_t pos = in.size() - inLeft;
        std::size_t skip = std::min(inLeft, skipLength(pos));
        out += replacement;
        inPtr += skip;
        inLeft -= skip;
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string toCp932(std::string_view utf8) {
    // A valid character that code page 932 lacks becomes one '?', an invalid byte one '?'.
    return convert("CP932", "UTF-8", utf8, "?", [utf8](std::size_t pos) {
        char32_t cp;
        return decodeUtf8(utf8, pos, cp);
    });
}

std::string fromCp932(std::string_view cp932) {
    return convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD",
                   [](std::size_t) { return std::size_t{1}; });
}

}  // namespace mv
