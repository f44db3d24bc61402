#pragma once

#include <string>

#include "config/Settings.h"
#include "config/SettingsField.h"

namespace mv::test {

// The record as its file can hold it: the writer turns a character that code page 932 has no
// form for (here the U+FFFD a bad byte decodes to) into '?'.
inline Settings asWritten(Settings s) {
    const std::string replacement = "\xEF\xBF\xBD";
    for (const auto& f : settingsFields()) {
        if (f.type() != FieldType::Text)
            continue;
        std::string text = std::get<std::string>(f.value(s));
        for (auto at = text.find(replacement); at != std::string::npos; at = text.find(replacement))
            text.replace(at, replacement.size(), "?");
        f.assign(s, text);
    }
    return s;
}

}  // namespace mv::test
