#pragma once

#include <string>

namespace mv {

// Why no X11 display could be reached, as lines for standard error that name what is needed.
// display and waylandDisplay are the environment's DISPLAY and WAYLAND_DISPLAY (null or empty
// when unset). The program and `mirvalto --read` both say this when the display does not open.
std::string noDisplayMessage(const char* display, const char* waylandDisplay);

}  // namespace mv
