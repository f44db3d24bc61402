#pragma once

#include <memory>
#include <string>

#include "platform/linux/AlsaSound.h"
#include "platform/linux/LinuxInstanceGuard.h"
#include "platform/linux/LinuxLibraryLoader.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/LinuxTempFolder.h"
#include "platform/StartupServices.h"

namespace mv {

struct Ports;
class WindowSystem;
class X11Bell;

// The operating-system backends of one run, picked once and owned together. The X11 ones
// (game window, bell, screen mode) when the display opens; null ones otherwise.
class PlatformLoader {
  public:
    // displayName empty: the DISPLAY variable.
    explicit PlatformLoader(const std::string& displayName = {});
    ~PlatformLoader();
    PlatformLoader(const PlatformLoader&) = delete;
    PlatformLoader& operator=(const PlatformLoader&) = delete;

    bool hasDisplay() const { return m_hasDisplay; }

    // Sets the sound, window-system and system-information ports. The clock, the questions
    // and the popup belong to the toolkit, and the shell to its own backend: those stay as the
    // caller set them.
    void fillPorts(Ports& ports);
    StartupServices startupServices() { return {m_instanceGuard, m_tempFolder, m_libraries}; }

  private:
    bool m_hasDisplay = false;
    std::unique_ptr<WindowSystem> m_windows;
    std::unique_ptr<X11Bell> m_bell;
    AlsaSound m_sound;
    LinuxSystemInfo m_systemInfo;
    LinuxInstanceGuard m_instanceGuard;
    LinuxTempFolder m_tempFolder;
    LinuxLibraryLoader m_libraries;
};

}  // namespace mv
