#pragma once

#include <string>

namespace mv {

// Whether displayName (the DISPLAY variable when empty) takes a connection: one is made and
// closed at once, without the set-up the window system's own connection does.
bool x11DisplayReachable(const std::string& displayName = {});

}  // namespace mv
