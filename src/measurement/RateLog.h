#pragma once

#include <string>

#include "app/Error.h"
#include "config/Settings.h"
#include "measurement/MeasurementState.h"

namespace mv {

inline constexpr const char* kRateLogTextHeader =
    " 月日 時刻      Lv         Exp             両          獲得Exp           獲得両      経過(分) "
    "  Exp時給(%)      両時給(k) ";
inline constexpr const char* kRateLogCsvHeader =
    " 月日 時刻  ,   Lv  ,      Exp   ,         両      ,   獲得Exp  ,        獲得両    , 経過(分) "
    ", Exp時給(%) ,    両時給(k) ";

// What the log box (and, for a failure, the popup) says when the writes start failing and
// when they work again; the file's path follows.
inline constexpr const char* kRateLogUnwritable = "レート記録ファイルに書き込めません";
inline constexpr const char* kRateLogRecovered = "レート記録ファイルへの書き込みが回復しました";

// RateLog's modes, with the program's numbers.
enum class RateLogMode { Record = 0, Header = 1 };

// The run's rate log: save folder + "/log/" + base name + the month ("yyyymm月") or the
// run's start ("yyyymmddhhmm") + ".csv" or ".txt".
std::string rateLogPath(const Settings& settings, const std::string& loggingStamp);

// One record: the stamp and the eight values of the last measurement, 124 columns in either
// form (wider only when a value overflows its field).
std::string rateLogRecord(const std::string& stamp, const MeasurementState& s, bool csv);

// Appends lines (one record, or several joined by CR LF; none only makes sure of the header) to
// the rate log at path, making its folder when missing. A missing or empty file gets the header
// of its form (.csv or .txt) first, in the same write, and a header that cannot be written
// leaves no empty file behind. The file is open only during the call.
Status appendRateLogLines(const std::string& path, const std::string& lines);

// Header makes sure the file has its header; Record appends text as one line. Nothing while logging
// is stopped (empty stamp). A header request for a file that holds lines adds nothing, so no line
// of an earlier run or character is ever lost. A failure to make the folder or write the file is
// returned.
Status RateLog(const Settings& settings, const std::string& loggingStamp, const std::string& text,
               RateLogMode mode);

}  // namespace mv
