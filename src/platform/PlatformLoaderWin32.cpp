#include <memory>
#include <string>

#include "platform/ForcedWindowSystem.h"
#include "platform/PlatformLoader.h"
#include "platform/Ports.h"
#include "platform/null/NullMouseButtons.h"
#include "platform/win32/Win32InstanceGuard.h"
#include "platform/win32/Win32LibraryLoader.h"
#include "platform/win32/Win32MouseButtons.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32Sound.h"
#include "platform/win32/Win32SystemInfo.h"
#include "platform/win32/Win32TempFolder.h"
#include "platform/win32/Win32WindowSystem.h"

namespace mv {
namespace {

// Windows: the game window and the mouse buttons from the desktop (or the forced window system
// and null buttons), everything else from the system itself.
class Win32Platform final : public Platform {
  public:
    // windows is the desktop's window system, or a forced one when hasDisplay is false.
    Win32Platform(std::unique_ptr<WindowSystem> windows, bool hasDisplay)
        : m_hasDisplay(hasDisplay),
          m_windows(std::move(windows)),
          m_mouse(hasDisplay ? std::unique_ptr<MouseButtons>(std::make_unique<Win32MouseButtons>())
                             : std::make_unique<NullMouseButtons>()) {}

    bool hasDisplay() const override { return m_hasDisplay; }
    // One desktop per session, always there.
    bool desktopReachable() const override { return true; }

    void fillPorts(Ports& ports) override {
        ports.sound = &m_sound;
        ports.shell = &m_shell;
        ports.windows = m_windows.get();
        ports.systemInfo = &m_systemInfo;
        ports.mouse = m_mouse.get();
    }

    StartupServices startupServices() override {
        return {m_instanceGuard, m_tempFolder, m_libraries};
    }

    // The desktop of Windows does not go away under a running program.
    void onDisplayLost(std::function<void()>) override {}

  private:
    bool m_hasDisplay;
    std::unique_ptr<WindowSystem> m_windows;
    std::unique_ptr<MouseButtons> m_mouse;
    Win32Sound m_sound;
    Win32Shell m_shell;
    Win32SystemInfo m_systemInfo;
    Win32InstanceGuard m_instanceGuard;
    Win32TempFolder m_tempFolder;
    Win32LibraryLoader m_libraries;
};

}  // namespace

// Windows has one desktop per session: the display name is not used.
// Its window calls need no connection of their own, so they cannot fail to open.
std::unique_ptr<Platform> loadPlatform(const std::string&,
                                       std::span<const OfferedWindowSystem> offered,
                                       std::function<void()>) {
    if (std::unique_ptr<WindowSystem> forced = forcedWindowSystem(offered)) {
        return std::make_unique<Win32Platform>(std::move(forced), false);
    }
    return std::make_unique<Win32Platform>(std::make_unique<Win32WindowSystem>(), true);
}

std::unique_ptr<WindowSystem> loadWindowSystem(const std::string&,
                                               std::span<const OfferedWindowSystem> offered) {
    if (std::unique_ptr<WindowSystem> forced = forcedWindowSystem(offered)) {
        return forced;
    }
    return std::make_unique<Win32WindowSystem>();
}

}  // namespace mv
