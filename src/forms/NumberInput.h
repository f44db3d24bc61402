#pragma once

#include <optional>
#include <string>

namespace mv {

// What InputCheckBox returns when the user left the dialog without a confirmed number.
inline constexpr double CancelValue = 19999;

// Asks the user for one number between two bounds (in either order); the confirmed number, or
// CancelValue. step is what "<" and ">" take off or add.
class NumberInput {
  public:
    virtual ~NumberInput() = default;
    virtual double InputCheckBox(double min, double max, double ini, double increment,
                                 const std::string& msg, const std::string& title) = 0;
};

// A result as a whole-number setting: rounded to the nearest whole number, halves to the even
// neighbour; nullopt for CancelValue (so a confirmed 19999 counts as a cancel too).
std::optional<int> wholeInput(double result);

}  // namespace mv
