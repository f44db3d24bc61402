#pragma once

#include <string>
#include <string_view>

#include "config/Settings.h"

namespace mv {

// The whole configuration text: appTitle on line 1, lines 2 to 60 from s, every line ended by
// CR LF, then one more CR LF. UTF-8; the file edge converts it to code page 932.
std::string configText(const Settings& s, std::string_view appTitle);

}  // namespace mv
