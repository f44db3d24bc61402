/*
 * Builds the log box's lines by appending fixed-width fields to the caller's stamp. With an
 * 11-column stamp the widths of a measurement line add up to the header's 73 columns (11 + 6 + 11
 * + 15 + 7 + 11 + 12), so a width changed here needs the same change in kLogHeaderLine.
 */
#include "measurement/LogLines.h"

#include "app/FormatValue.h"

namespace mv {

namespace {

const Fixed kHundred = Fixed::fromInt(100);

}  // namespace

std::string percentText(Fixed percent) {
    // A one-column field overflows to exactly " " + the number + spaces: FormatValue's rounding
    // without a duplicate of it.
    std::string field = FormatValue(percent, 1, 0, 2, true);
    const auto first = field.find_first_not_of(' ');
    const auto last = field.find_last_not_of(' ');
    return field.substr(first, last - first + 1) + " ％";
}

// ExpRead counts hundredths of a percent: 5678 is shown as 56.78 ％.
std::string firstLine(const std::string& stamp, const MeasurementState& s) {
    return stamp + FormatValue(s.LvRead, 6, 1, 0) +
           FormatValue(percentText(s.ExpRead / kHundred), 11, 1, 0) +
           FormatValue(s.MoneyRead, 15, 1, 0);
}

std::string measurementLine(const std::string& stamp, MeasurementState& s, bool moneyScan) {
    std::string line =
        stamp + FormatValue(s.LvRead, 6, 1, 0) + FormatValue(percentText(s.Exp.Delta), 11, 1, 0) +
        FormatValue(s.Money.Delta, 15, 1, 0) + FormatValue(s.ElapsedMinutes, 7, 1, 1) +
        FormatValue(percentText(s.ExpRate), 11, 1, 0);
    // An interval of 0 means no money rate exists for this line, either because money was not read
    // or because it had not changed.
    if (moneyScan && s.MoneyTime.Elapsed == 0) {
        return line + FormatValue(kMoneyUnreadText, 12, 1, 0);
    }
    line += FormatValue(s.MoneyRate, 12, 1, 1);
    if (moneyScan) {
        s.MoneyTime.Elapsed = 0;
    }
    return line;
}

// Negative values count as failed readings. The text after 認識失敗 stays empty when level and
// experience were both read.
std::string failureLine(const std::string& stamp, const MeasurementState& s) {
    const bool lv = s.LvRead >= 0;
    const bool exp = s.ExpRead >= Fixed();
    const bool money = s.MoneyRead >= Fixed();
    const char* what = "";
    if (!lv && !exp && !money) {
        what = "全部 NG";
    } else if (lv && !exp && !money) {
        what = "ExpとMoney NG";
    } else if (!lv && exp && !money) {
        what = "LvとMoney NG";
    } else if (!lv && !exp && money) {
        what = "LvとExp NG";
    } else if (lv && !exp && money) {
        what = "Exp NG";
    } else if (!lv && exp && money) {
        what = "Lv NG";
    }
    return stamp + "  認識失敗  " + what;
}

}  // namespace mv
