#pragma once

#include <memory>

namespace mv {

class WindowSystem;

// The window system that the MIRVALTO_WINDOW_SYSTEM variable asks for, shared by every
// operating system's loader.
enum class ForcedWindowSystem { None, Null, Fake };

// The variable's choice; an unknown value is reported on standard error and counts as none.
ForcedWindowSystem forcedWindowSystem();
// The window system for a forced choice (not None).
std::unique_ptr<WindowSystem> makeForcedWindowSystem(ForcedWindowSystem choice);

}  // namespace mv
