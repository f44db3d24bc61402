#include "platform/PlatformLoader.h"

#include "platform/Ports.h"
#include "platform/null/NullWindowSystem.h"
#include "platform/x11/X11Bell.h"
#include "platform/x11/X11ScreenMode.h"
#include "platform/x11/X11WindowSystem.h"

namespace mv {

PlatformLoader::PlatformLoader(const std::string& displayName)
    : m_bell(X11Bell::open(displayName)),
      m_sound([this] {
          if (m_bell) {
              m_bell->ring();
          }
      }),
      m_systemInfo({}, [this, displayName] {
          return m_hasDisplay ? X11ScreenMode(displayName) : std::string();
      }) {
    if (auto x11 = X11WindowSystem::open(displayName)) {
        m_windows = std::move(x11);
        m_hasDisplay = true;
    } else {
        m_windows = std::make_unique<NullWindowSystem>();
    }
}

PlatformLoader::~PlatformLoader() = default;

void PlatformLoader::fillPorts(Ports& ports) {
    ports.sound = &m_sound;
    ports.windows = m_windows.get();
    ports.systemInfo = &m_systemInfo;
}

}  // namespace mv
