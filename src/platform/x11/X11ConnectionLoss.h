#pragma once

#include <functional>

namespace mv {

// Xlib ends the process when one of our connections finds the X server gone (its "fatal IO
// error"): lost runs first, on the thread that found it, and ends the process itself. Every
// connection of the process shares the one handler.
void onX11ConnectionLost(std::function<void()> lost);

}  // namespace mv
