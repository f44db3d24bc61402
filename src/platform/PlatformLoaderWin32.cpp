#include <memory>
#include <string>

#include "platform/ForcedWindowSystem.h"
#include "platform/PlatformLoader.h"
#include "platform/win32/Win32WindowSystem.h"

namespace mv {

std::unique_ptr<WindowSystem> loadWindowSystem(const std::string&) {
    if (ForcedWindowSystem forced = forcedWindowSystem(); forced != ForcedWindowSystem::None) {
        return makeForcedWindowSystem(forced);
    }
    return std::make_unique<Win32WindowSystem>();
}

}  // namespace mv
