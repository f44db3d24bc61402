/*
 * Turns a value into one padded column in two stages: first its text, then the spaces around it.
 * Integers, Fixed values and finite doubles become a Decimal, a digit string with a scale, so
 * rounding works on decimal digits and not on binary fractions. numberText rounds and groups those
 * digits. Booleans, texts and non-finite doubles skip that stage, and all of them end in layout.
 */
#include "app/FormatValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/Cp932.h"
#include "app/Utf8.h"

namespace mv {
namespace {

// An exact decimal: |value| = digits / 10^scale.
struct Decimal {
    bool negative = false;
    std::string digits;  // no sign, may have leading zeros
    int scale = 0;
};

Decimal fromUnsigned(bool negative, unsigned long long magnitude, int scale) {
    return {negative, std::to_string(magnitude), scale};
}

// Rounds to `decimals` fraction digits, halves away from zero.
Decimal roundHalfAway(Decimal d, int decimals) {
    // Nothing to round: zeros are appended so that the scale matches the wanted decimals.
    if (d.scale <= decimals) {
        d.digits.append(static_cast<std::size_t>(decimals - d.scale), '0');
        d.scale = decimals;
        return d;
    }
    std::size_t drop = static_cast<std::size_t>(d.scale - decimals);
    // Leading zeros make sure that a digit is left after the cut. 0.005 to no decimals is "5" with
    // three digits to drop, so it becomes "0005" and leaves "0".
    if (d.digits.size() <= drop) {
        d.digits.insert(0, drop - d.digits.size() + 1, '0');
    }
    // Only the first dropped digit decides, which is enough for halves away from zero; the sign is
    // kept apart.
    bool up = d.digits[d.digits.size() - drop] >= '5';
    d.digits.resize(d.digits.size() - drop);
    d.scale = decimals;
    // Carries the one to the left through nines: 99.9 to no decimals cuts to "99", turns into
    // "00", and the leading 1 added below makes "100".
    for (std::size_t i = d.digits.size(); up && i-- > 0;) {
        if (d.digits[i] == '9') {
            d.digits[i] = '0';
        } else {
            ++d.digits[i];
            up = false;
        }
    }
    if (up) {
        d.digits.insert(0, 1, '1');
    }
    return d;
}

// At least one digit before the point, so the whole part can be cut off the digits.
Decimal withWholeDigit(Decimal d) {
    auto needed = static_cast<std::size_t>(d.scale) + 1;
    if (d.digits.size() < needed) {
        d.digits.insert(0, needed - d.digits.size(), '0');
    }
    return d;
}

bool allZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

std::string grouped(const std::string& whole, bool noGrouping) {
    if (noGrouping) {
        return whole;
    }
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(whole[i]);
    }
    return out;
}

// The value text T of a number.
std::string numberText(const Decimal& value, int decimals, bool noGrouping) {
    // Taken before rounding, because a true zero shows "0" while 0.4 without decimals shows
    // nothing.
    bool zero = allZero(value.digits);
    int places = decimals > 0 ? decimals : 0;
    Decimal r = withWholeDigit(roundHalfAway(value, places));
    std::string whole = r.digits.substr(0, r.digits.size() - static_cast<std::size_t>(places));
    std::string fraction = r.digits.substr(whole.size());
    auto firstDigit = whole.find_first_not_of('0');
    // Leading zeros go here, so an empty whole part means a value below one after rounding.
    whole = firstDigit == std::string::npos ? "" : whole.substr(firstDigit);
    bool roundedZero = whole.empty() && allZero(fraction);

    if (places == 0) {
        if (zero) {
            return "0";
        }
        if (roundedZero) {
            return "";
        }
        return (r.negative ? "-" : "") + grouped(whole, noGrouping);
    }
    if (whole.empty()) {
        whole = "0";
    }
    return (r.negative && !roundedZero ? "-" : "") + grouped(whole, noGrouping) + "." + fraction;
}

// Lays out the value text in its field; surplus is how many more columns than characters the
// raw value takes.
std::string layout(const std::string& t, int surplus, int width, int pad) {
    // For "12.5" with width 10 and pad 2, e is 8 and room 7, so three spaces join the leading one.
    // That fills 8 columns, d is 0 and two spaces follow. Each double-width character takes one
    // more off room, since length counts characters and not columns.
    int e = width - pad - surplus;
    int room = e - 1;
    int length = charCount(t);
    std::string f = " ";
    if (length < room) {
        f.append(static_cast<std::size_t>(room - length), ' ');
    }
    f += t;
    int d = (width - pad) - DisplayWidth(f);
    // d is negative when the text overruns its place, so the overrun is added to the pad: "123456"
    // with width 6 and pad 2 has d = -3 and five trailing spaces.
    int trailing = pad - d;
    // One space follows the value even when pad is 0, which keeps neighbouring columns apart.
    if (trailing < 1) {
        trailing = 1;
    }
    f.append(static_cast<std::size_t>(trailing), ' ');
    return f;
}

std::string numberField(const Decimal& value, int width, int pad, int decimals, bool noGrouping) {
    return layout(numberText(value, decimals, noGrouping), 0, width, pad);
}

}  // namespace

std::string FormatValue(bool value, int width, int pad, int, bool) {
    return layout(value ? "True" : "False", 0, width, pad);
}

std::string FormatValue(std::string_view text, int width, int pad, int, bool) {
    int surplus = DisplayWidth(text) - charCount(text);
    return layout(std::string(text), surplus > 0 ? surplus : 0, width, pad);
}

std::string FormatValue(std::int64_t value, int width, int pad, int decimals, bool noGrouping) {
    // Through unsigned so the most negative value keeps its magnitude.
    auto magnitude = static_cast<unsigned long long>(value);
    if (value < 0) {
        magnitude = 0ULL - magnitude;
    }
    return numberField(fromUnsigned(value < 0, magnitude, 0), width, pad, decimals, noGrouping);
}

std::string FormatValue(double value, int width, int pad, int decimals, bool noGrouping) {
    // Must come before the digit loop: the printed form of these values has no 'e' to stop it.
    if (!std::isfinite(value)) {
        return layout(std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity"), 0, width,
                      pad);
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // "d.dddddddddddddde+XX": 15 significant digits and a decimal exponent.
    std::string digits;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            digits.push_back(*p);
        }
    }
    int exponent = std::atoi(p + 1);
    // The point stands after the first of 15 digits, so the scale is 14 less the exponent: 1234.5
    // has exponent 3 and scale 11. Negative zero is stored without a sign.
    Decimal d{std::signbit(value) && value != 0.0, digits, 14 - exponent};
    // Exponents above 14 give a negative scale, which the rounding does not handle; 1e20 has scale
    // -6 and gets six zeros instead.
    if (d.scale < 0) {
        d.digits.append(static_cast<std::size_t>(-d.scale), '0');
        d.scale = 0;
    }
    return numberField(d, width, pad, decimals, noGrouping);
}

std::string FormatValue(Fixed value, int width, int pad, int decimals, bool noGrouping) {
    auto magnitude = static_cast<unsigned long long>(value.raw());
    if (value.raw() < 0) {
        magnitude = 0ULL - magnitude;
    }
    // Scale 4 matches the ten-thousandths of Fixed, so raw 12345 is read as 1.2345 with no detour
    // through double.
    return numberField(fromUnsigned(value.raw() < 0, magnitude, 4), width, pad, decimals,
                       noGrouping);
}

}  // namespace mv
