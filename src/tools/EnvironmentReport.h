#pragma once

#include <string>
#include <string_view>

namespace mv {

class SystemInfo;

enum class ReportLanguage { English, Japanese };

// The amount at the start of value (leading blanks skipped, sign and decimals allowed, whole
// number rounded half away from zero) with grouping commas, then one space and unit. Zero, or
// a value that does not start with a number, gives no digits: only the space and the unit.
std::string FormatCount(std::string_view value, std::string_view unit);

// The operating environment as a multi-line text, every line ending in CR LF: English for the
// debug log at exit, Japanese for the log box. Values the system does not have are empty.
std::string EnvironmentReport(SystemInfo& info, ReportLanguage language);

}  // namespace mv
