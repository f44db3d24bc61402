#pragma once

#include <string>

namespace mv::test {

// Worked shapes are written with "_" for each space, as the layouts are easier to count so.
inline std::string spaced(std::string text) {
    for (char& c : text) {
        if (c == '_') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace mv::test
