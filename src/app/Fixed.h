#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

// Money, experience percentages and rates: a signed count of ten-thousandths, so four
// decimals are exact. Every conversion into it rounds to four decimals, halves to even.
class Fixed {
  public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Fixed() = default;
    static constexpr Fixed fromRaw(std::int64_t raw) { return Fixed(raw); }
    static constexpr Fixed fromInt(std::int64_t whole) { return Fixed(whole * kScale); }
    // Nearest value to d; halves go to the even neighbour. Out of range gives nullopt.
    static std::optional<Fixed> fromDouble(double d);
    // A decimal text: optional sign, digits, optional point and digits. Digits past the
    // fourth decimal round half to even. nullopt when the text is not such a number or
    // the value does not fit.
    static std::optional<Fixed> parse(std::string_view text);

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const { return static_cast<double>(m_raw) / kScale; }
    // Plain decimal form with no grouping and no trailing zeros ("12.5", "-3", "0").
    std::string toString() const;
    // The nearest whole number, halves to even (2.5 → 2, 3.5 → 4, -2.5 → -2).
    std::int64_t roundHalfEven() const;

    constexpr auto operator<=>(const Fixed&) const = default;
    constexpr Fixed operator-() const { return Fixed(-m_raw); }
    constexpr Fixed operator+(Fixed o) const { return Fixed(m_raw + o.m_raw); }
    constexpr Fixed operator-(Fixed o) const { return Fixed(m_raw - o.m_raw); }
    Fixed& operator+=(Fixed o) {
        m_raw += o.m_raw;
        return *this;
    }
    Fixed& operator-=(Fixed o) {
        m_raw -= o.m_raw;
        return *this;
    }
    // Products and quotients are rounded to four decimals, halves to even.
    Fixed operator*(Fixed o) const;
    Fixed operator/(Fixed o) const;  // o must not be zero

  private:
    constexpr explicit Fixed(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

}  // namespace mv
