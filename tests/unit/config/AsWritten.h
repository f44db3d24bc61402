#pragma once

#include <string>

#include "app/Cp932.h"
#include "config/Settings.h"
#include "config/SettingsField.h"

namespace mv::test {

// The record as its file can hold it: the writer turns a character that code page 932 has no
// form for (a U+FFFD a bad byte decoded to, or any other from a UTF-8 file) into '?', and
// reading back gives each of the others in the form code page 932 decodes to.
inline Settings asWritten(Settings s) {
    for (const auto& f : settingsFields()) {
        if (f.type() != FieldType::Text)
            continue;
        f.assign(s, fromCp932(toCp932(std::get<std::string>(f.value(s)))));
    }
    return s;
}

}  // namespace mv::test
