#pragma once

#include <string>

namespace mv {

// "width x height x colours colors" of the display's default screen, as the environment
// report shows the graphics mode; empty when the display cannot be opened.
std::string x11ScreenMode(const std::string& displayName = {});

}  // namespace mv
