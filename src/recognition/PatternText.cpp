#include "recognition/PatternText.h"

namespace mv {

namespace {
constexpr char kHexDigits[] = "0123456789ABCDEF";
}  // namespace

int upperHexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

PatternText PatternText::fromColumns(std::vector<std::uint16_t> columns) {
    auto data = std::make_shared<Data>();
    data->text.resize(columns.size() * 4);
    char* out = data->text.data();
    std::uint16_t ink = 0;
    for (std::uint16_t value : columns) {
        out[0] = kHexDigits[(value >> 12) & 0xF];
        out[1] = kHexDigits[(value >> 8) & 0xF];
        out[2] = kHexDigits[(value >> 4) & 0xF];
        out[3] = kHexDigits[value & 0xF];
        out += 4;
        ink |= value;
    }
    data->inkBits = ink;
    data->columns = std::move(columns);
    PatternText result;
    result.m_data = std::move(data);
    return result;
}

std::optional<PatternText> PatternText::parse(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint16_t> columns(text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        int digit = upperHexDigit(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        columns[i / 4] = static_cast<std::uint16_t>(columns[i / 4] << 4 | digit);
    }
    return fromColumns(std::move(columns));
}

}  // namespace mv
