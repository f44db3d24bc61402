#pragma once

#include <memory>

#include "config/Settings.h"
#include "platform/PlatformLoader.h"
#include "platform/fake/FakeWindowSystem.h"
#include "platform/fake/GameScreen.h"

namespace mv::test {

// What the loader tests offer as MIRVALTO_WINDOW_SYSTEM=fake: one game window, in front,
// showing level 125, 56.78 % and 1234567 in the default glyphs.
inline constexpr OfferedWindowSystem kFakeGameWindowSystem{
    "fake", [] {
        auto fake = std::make_unique<FakeWindowSystem>();
        const Settings defaults;
        WindowHandle game = fake->addWindow(defaults.TargetWindowName,
                                            GameScreen::render(defaults, {125, 5678, 1234567}));
        fake->setForeground(game);
        return std::unique_ptr<WindowSystem>(std::move(fake));
    }};

}  // namespace mv::test
