#include "recognition/ShownValue.h"

namespace mv {

std::optional<ShownValue> parseShownValue(std::string_view typed) {
    if (!typed.empty() && typed.back() == '%') {
        typed.remove_suffix(1);
    }
    ShownValue value;
    for (char c : typed) {
        if (c >= '0' && c <= '9') {
            value.characters += c;
            if (value.reading == "0") {
                value.reading.clear();  // a leading zero
            }
            value.reading += c;
        } else if (c == '.' || c == ',') {
            value.characters += '.';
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
