/*
 * Does the parts of Fixed arithmetic that round or can leave the 64-bit range. parse, the product
 * and the quotient work in 128 bits, round with divideHalfEven and return through fromWide, which
 * refuses what does not fit. parse passes that refusal on as nullopt, while the two operators turn
 * it into zero. fromDouble stays in double and checks its own range.
 */
#include "app/Fixed.h"

#include <cmath>
#include <limits>

namespace mv {
namespace {

// Quotient of n / d rounded half to even.
__int128 divideHalfEven(__int128 n, __int128 d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 q = n / d;
    __int128 r = n % d;
    // Turns the truncated quotient into the floor, so r lies in 0 to d - 1 and one comparison
    // serves both signs. For -25000 / 10000, q goes from -2 to -3 and r from -5000 to 5000; the
    // tie then finds q odd and steps back to -2.
    if (r < 0) {
        r += d;
        q -= 1;
    }
    __int128 twice = 2 * r;
    if (twice > d || (twice == d && (q % 2 != 0))) {
        q += 1;
    }
    return q;
}

std::optional<Fixed> fromWide(__int128 raw) {
    if (raw > std::numeric_limits<std::int64_t>::max() ||
        raw < std::numeric_limits<std::int64_t>::min()) {
        return std::nullopt;
    }
    return Fixed::fromRaw(static_cast<std::int64_t>(raw));
}

}  // namespace

std::optional<Fixed> Fixed::fromDouble(double d) {
    if (!std::isfinite(d)) {
        return std::nullopt;
    }
    double scaled = std::nearbyint(d * kScale);  // default rounding mode: half to even
    // The bound lies just below the largest 64-bit value, so the cast that follows stays in range.
    if (std::fabs(scaled) >= 9.2e18) {
        return std::nullopt;
    }
    return Fixed(static_cast<std::int64_t>(scaled));
}

std::optional<Fixed> Fixed::parse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    __int128 mantissa = 0;
    int decimals = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    constexpr __int128 kLimit = static_cast<__int128>(1) << 100;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        seenDigit = true;
        // Tested before multiplying: a mantissa within the limit leaves room in 128 bits for one
        // more digit and for the scaling by up to 10000 below.
        if (mantissa > kLimit) {
            return std::nullopt;
        }
        mantissa = mantissa * 10 + (c - '0');
        if (seenPoint) {
            ++decimals;
        }
    }
    // "5." and ".5" pass, a lone sign or point does not.
    if (!seenDigit) {
        return std::nullopt;
    }
    __int128 raw = mantissa;
    if (decimals <= 4) {
        for (int k = decimals; k < 4; ++k) {
            raw *= 10;
        }
    } else {
        __int128 divisor = 1;
        for (int k = 4; k < decimals; ++k) {
            divisor *= 10;
            if (divisor > kLimit) {
                return fromWide(0);
            }
        }
        raw = divideHalfEven(raw, divisor);
    }
    return fromWide(negative ? -raw : raw);
}

std::string Fixed::toString() const {
    __int128 v = m_raw;
    bool negative = v < 0;
    if (negative) {
        v = -v;
    }
    auto whole = static_cast<unsigned long long>(v / kScale);
    auto frac = static_cast<int>(v % kScale);
    std::string out = negative ? "-" : "";
    out += std::to_string(whole);
    if (frac != 0) {
        // Adding kScale keeps the leading zeros of the fraction: 500 becomes "10500", then "0500",
        // and ends as "05".
        std::string digits = std::to_string(frac + kScale).substr(1);
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        out += "." + digits;
    }
    return out;
}

std::int64_t Fixed::roundHalfEven() const {
    return static_cast<std::int64_t>(divideHalfEven(m_raw, kScale));
}

Fixed Fixed::operator*(Fixed o) const {
    // Both factors carry the scale, so the product carries it twice and one division removes it:
    // 1.5 * 2.5 is 15000 * 25000 / 10000 = 37500, or 3.75.
    __int128 product = static_cast<__int128>(m_raw) * o.m_raw;
    return fromWide(divideHalfEven(product, kScale)).value_or(Fixed());
}

Fixed Fixed::operator/(Fixed o) const {
    // Dividing two raw values cancels the scale, so it is put in beforehand: 1 / 3 is 100000000 /
    // 30000, rounded to 3333, or 0.3333.
    __int128 numerator = static_cast<__int128>(m_raw) * kScale;
    return fromWide(divideHalfEven(numerator, o.m_raw)).value_or(Fixed());
}

}  // namespace mv
