#include "recognition/ShownValue.h"

namespace mv {

std::optional<ShownValue> parseShownValue(std::string_view typed) {
    if (!typed.empty() && typed.back() == '%') {
        typed.remove_suffix(1);
    }
    ShownValue value;
    const auto digitAt = [&](std::size_t i) {
        return i < typed.size() && typed[i] >= '0' && typed[i] <= '9';
    };
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c >= '0' && c <= '9') {
            value.characters += c;
            value.ungrouped += c;
            if (value.reading == "0") {
                value.reading.clear();  // a leading zero
            }
            value.reading += c;
        } else if (c == '.' || c == ',') {
            value.characters += '.';
            if (c == '.') {
                value.ungrouped += '.';
            }
        } else if (c == ' ' && i > 0 && digitAt(i - 1) && digitAt(i + 1)) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (value.reading.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace mv
