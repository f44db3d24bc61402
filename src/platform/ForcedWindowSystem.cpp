#include "platform/ForcedWindowSystem.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "config/Settings.h"
#include "platform/PlatformLoader.h"
#include "platform/fake/FakeWindowSystem.h"
#include "platform/fake/GameScreen.h"
#include "platform/null/NullWindowSystem.h"

namespace mv {

ForcedWindowSystem forcedWindowSystem() {
    const char* value = std::getenv(kWindowSystemVariable);
    const std::string_view choice = value ? value : "";
    if (choice.empty()) {
        return ForcedWindowSystem::None;
    }
    if (choice == "null") {
        return ForcedWindowSystem::Null;
    }
    if (choice == "fake") {
        return ForcedWindowSystem::Fake;
    }
    std::cerr << "mirvalto: " << kWindowSystemVariable << "=" << choice
              << " is neither null nor fake; the desktop's window system is used\n";
    return ForcedWindowSystem::None;
}

std::unique_ptr<WindowSystem> makeForcedWindowSystem(ForcedWindowSystem choice) {
    if (choice != ForcedWindowSystem::Fake) {
        return std::make_unique<NullWindowSystem>();
    }
    auto fake = std::make_unique<FakeWindowSystem>();
    const Settings defaults;
    WindowHandle game = fake->addWindow(defaults.TargetWindowName,
                                        GameScreen::render(defaults, {125, 5678, 1234567}));
    fake->setForeground(game);
    return fake;
}

}  // namespace mv
