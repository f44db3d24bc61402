#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/StartupServices.h"

namespace mv {

struct Ports;
class WindowSystem;

// The operating-system backends of one run, chosen once for this operating system and owned
// together until the run ends.
class Platform {
  public:
    virtual ~Platform() = default;

    // Whether the window system is the desktop's own (not the null or the fake one).
    virtual bool hasDisplay() const = 0;
    // Whether the run can go on to the toolkit's windows: the desktop took a connection, or a
    // forced window system keeps the run off it. The toolkit ends the process where it finds
    // no display, so this is asked first.
    virtual bool desktopReachable() const = 0;
    // Sets the sound, shell, window-system, system-information and mouse ports. The clock, the
    // questions, the popup and the desktop notifications belong to the toolkit: those stay as
    // the caller set them.
    virtual void fillPorts(Ports& ports) = 0;
    virtual StartupServices startupServices() = 0;
    // The connection to the desktop breaking (the X server gone) calls lost, which ends the
    // process; where the desktop cannot go away it is never called.
    virtual void onDisplayLost(std::function<void()> lost) = 0;
};

// Forces a window system instead of the desktop's: "null" (no window is ever found) or the name
// of one the caller offers (the tests offer a fake game window). Unset or empty: the desktop's.
inline constexpr const char* kWindowSystemVariable = "MIRVALTO_WINDOW_SYSTEM";

// A window system that kWindowSystemVariable may name besides "null".
struct OfferedWindowSystem {
    const char* name;
    std::unique_ptr<WindowSystem> (*make)();
};

// The backends of this operating system. displayName names the desktop to connect to (empty:
// the default one, DISPLAY on X11). A window system with a connection of its own (X11) makes
// it when it is first used; where it cannot then, windowSystemFailed is called once and no
// window is found for the rest of the run.
std::unique_ptr<Platform> loadPlatform(const std::string& displayName = {},
                                       std::span<const OfferedWindowSystem> offered = {},
                                       std::function<void()> windowSystemFailed = {});

// The window system alone, for a command that only reads the game window; nullptr when the
// desktop cannot be reached.
std::unique_ptr<WindowSystem> loadWindowSystem(const std::string& displayName = {},
                                               std::span<const OfferedWindowSystem> offered = {});

}  // namespace mv
