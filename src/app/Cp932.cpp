#include "app/Cp932.h"

#include "app/Utf8.h"

// toCp932 and fromCp932 use the system's own table: platform/<system>/Cp932.cpp.
namespace mv {

int DisplayWidth(std::string_view utf8) {
    int width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        std::size_t len = decodeUtf8(utf8, i, cp);
        bool invalidByte = cp == kReplacementChar && len == 1;
        bool halfWidthKatakana = cp >= 0xFF61 && cp <= 0xFF9F;
        width += (cp < 0x80 || halfWidthKatakana || invalidByte) ? 1 : 2;
        i += len;
    }
    return width;
}

}  // namespace mv
