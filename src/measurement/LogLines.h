#pragma once

#include <string>

#include "app/Fixed.h"
#include "measurement/MeasurementState.h"

namespace mv {

// The log box's column header, also shown above the box (73 display columns).
inline constexpr const char* kLogHeaderLine =
    " 月日 時刻    Lv    獲得Exp         獲得両   経過    Exp時給      両時給 ";
// Written when the level jumps in a way no play can explain.
inline constexpr const char* kCharacterChangeLine = "キャラクタチェンジ検出";
// Column 7 when money reading is on but no money interval was measured.
inline constexpr const char* kMoneyUnreadText = "未認識";

// A percentage with two decimals, a space and the full-width percent sign: "-90.00 ％".
std::string percentText(Fixed percent);

// The line of a run's first measurement: the values read, money -1 when it was not read.
std::string firstLine(const std::string& stamp, const MeasurementState& s);

// The line of an ordinary measurement. With money reading on, a money rate that was shown
// uses up its interval (MoneyTime.Elapsed goes back to 0).
std::string measurementLine(const std::string& stamp, MeasurementState& s, bool moneyScan);

// "mm/dd hh:mm  認識失敗  " + which readings failed.
std::string failureLine(const std::string& stamp, const MeasurementState& s);

}  // namespace mv
