#pragma once

#include <memory>
#include <span>

#include "platform/PlatformLoader.h"

namespace mv {

class WindowSystem;

// The window system that the MIRVALTO_WINDOW_SYSTEM variable asks for, shared by every
// operating system's loader: the null one for "null", the one of offered that has its name, or
// nullptr when the variable is unset or empty. Any other value is reported on standard error and
// counts as unset.
std::unique_ptr<WindowSystem> forcedWindowSystem(std::span<const OfferedWindowSystem> offered);

}  // namespace mv
