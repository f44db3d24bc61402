#pragma once

// The three capture areas by index, in the order the settings keep them.
namespace mv {

inline constexpr int kLevel = 0;
inline constexpr int kExp = 1;
inline constexpr int kMoney = 2;

} // namespace mv
