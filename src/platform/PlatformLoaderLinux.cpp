#include <memory>
#include <mutex>
#include <string>

#include "platform/ForcedWindowSystem.h"
#include "platform/OnFirstUseWindowSystem.h"
#include "platform/PlatformLoader.h"
#include "platform/Ports.h"
#include "platform/linux/AlsaSound.h"
#include "platform/linux/LinuxInstanceGuard.h"
#include "platform/linux/LinuxLibraryLoader.h"
#include "platform/linux/LinuxShell.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/LinuxTempFolder.h"
#include "platform/null/NullMouseButtons.h"
#include "platform/null/NullWindowSystem.h"
#include "platform/x11/X11Bell.h"
#include "platform/x11/X11ConnectionLoss.h"
#include "platform/x11/X11DisplayCheck.h"
#include "platform/x11/X11MouseButtons.h"
#include "platform/x11/X11ScreenMode.h"
#include "platform/x11/X11WindowSystem.h"

namespace mv {
namespace {

// Linux with an X11 desktop: the game window, the mouse buttons, the bell and the screen mode
// come from the display when it opens (null ones otherwise), the rest from the system itself.
class LinuxPlatform final : public Platform {
  public:
    // windows is the display's window system, or a forced or null one when hasDisplay is false;
    // reachable tells whether the run can go on (the display, or a forced window system).
    LinuxPlatform(std::unique_ptr<WindowSystem> windows, bool hasDisplay, bool reachable,
                  const std::string& displayName)
        : m_hasDisplay(hasDisplay),
          m_reachable(reachable),
          m_displayName(displayName),
          m_windows(std::move(windows)),
          m_mouse(hasDisplay ? std::unique_ptr<MouseButtons>(
                                   std::make_unique<X11MouseButtons>(displayName))
                             : std::make_unique<NullMouseButtons>()),
          m_sound([this] {
              // The bell's connection opens when it first rings: most runs never ring it,
              // and the start-up goes without one more connection to the display.
              std::call_once(m_bellOpened, [this] {
                  if (m_hasDisplay) {
                      m_bell = X11Bell::open(m_displayName);
                  }
              });
              if (m_bell) {
                  m_bell->ring();
              }
          }),
          m_systemInfo({}, [this, displayName] {
              return m_hasDisplay ? x11ScreenMode(displayName) : std::string();
          }) {}

    bool hasDisplay() const override { return m_hasDisplay; }
    bool desktopReachable() const override { return m_reachable; }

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

    void onDisplayLost(std::function<void()> lost) override {
        if (m_hasDisplay) {
            onX11ConnectionLost(std::move(lost));
        }
    }

  private:
    bool m_hasDisplay;
    bool m_reachable;
    std::string m_displayName;
    std::unique_ptr<WindowSystem> m_windows;
    std::unique_ptr<MouseButtons> m_mouse;
    std::once_flag m_bellOpened;
    std::unique_ptr<X11Bell> m_bell;
    AlsaSound m_sound;
    LinuxShell m_shell;
    LinuxSystemInfo m_systemInfo;
    LinuxInstanceGuard m_instanceGuard;
    LinuxTempFolder m_tempFolder;
    LinuxLibraryLoader m_libraries;
};

}  // namespace

std::unique_ptr<Platform> loadPlatform(const std::string& displayName,
                                       std::span<const OfferedWindowSystem> offered,
                                       std::function<void()> windowSystemFailed) {
    if (std::unique_ptr<WindowSystem> forced = forcedWindowSystem(offered)) {
        // A forced window system keeps the whole run off the display, the bell included.
        return std::make_unique<LinuxPlatform>(std::move(forced), false, true, displayName);
    }
    // The game window's connection waits for the first lookup, which comes after the main
    // window shows; until then one connection made and closed tells that the display is there.
    if (!x11DisplayReachable(displayName)) {
        return std::make_unique<LinuxPlatform>(std::make_unique<NullWindowSystem>(), false, false,
                                               displayName);
    }
    return std::make_unique<LinuxPlatform>(
        std::make_unique<OnFirstUseWindowSystem>(
            [displayName] { return X11WindowSystem::open(displayName); },
            std::move(windowSystemFailed)),
        true, true, displayName);
}

std::unique_ptr<WindowSystem> loadWindowSystem(const std::string& displayName,
                                               std::span<const OfferedWindowSystem> offered) {
    if (std::unique_ptr<WindowSystem> forced = forcedWindowSystem(offered)) {
        return forced;
    }
    return X11WindowSystem::open(displayName);
}

}  // namespace mv
