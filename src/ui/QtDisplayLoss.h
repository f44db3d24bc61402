#pragma once

#include <functional>

namespace mv {

// Qt ends the process as soon as it finds the X server gone, right after its warning "The X11
// connection broke": lost runs before that, from the warning, on the thread that gives it, and
// ends the process itself. It runs once; the warning is still written as before.
void onDisplayConnectionLost(std::function<void()> lost);

}  // namespace mv
