/*
 * Collects the sign, digits and point of a caption into a plain number text and leaves the
 * conversion, and the refusal of a number that does not fit, to Fixed::parse.
 */
#include "measurement/CaptionValue.h"

#include <string>

namespace mv {

std::optional<Fixed> captionValue(std::string_view caption) {
    std::string number;
    bool signSeen = false;
    bool pointSeen = false;
    bool digitSeen = false;
    for (char c : caption) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if ((c == '-' || c == '+') && !signSeen && !digitSeen && !pointSeen) {
            signSeen = true;
            number += c;
        } else if (c >= '0' && c <= '9') {
            digitSeen = true;
            number += c;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            number += c;
        } else {
            break;
        }
    }
    // "------" ends here too: the first minus is taken as the sign, the second stops the loop.
    if (!digitSeen) {
        return Fixed();
    }
    return Fixed::parse(number);
}

}  // namespace mv
