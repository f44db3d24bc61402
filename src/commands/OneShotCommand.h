#pragma once

#include <array>
#include <functional>
#include <optional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Error.h"
#include "config/Settings.h"
#include "platform/WindowSystem.h"

namespace mv {

struct App;

// What the one-shot commands (--read, --learn) share: they run instead of the window, print one
// line per area under these names and work on the game window found once.
namespace OneShotCommand {

inline constexpr const char* kAreaNames[kAreaCount] = {"level", "exp", "money"};

// Connects to the desktop; nullptr when there is none.
using OpenWindows = std::function<std::unique_ptr<WindowSystem>()>;

// Whether flag is one of the program's arguments (those after its name).
bool requested(const std::vector<std::string>& args, std::string_view flag);

// The arguments of a command that takes the three values the game shows (--learn, --locate):
// FLAG LEVEL EXP MONEY and --home DIR, in either order. nullopt for anything else.
struct ValueArguments {
    std::string folder;
    std::array<std::string, kAreaCount> typed;
};
std::optional<ValueArguments> parseValueArguments(const std::vector<std::string>& args,
                                                  std::string_view flag,
                                                  const std::string& defaultFolder);

// The configuration of folder into app (program folder and settings); where folder has none,
// the declared defaults with folder as the save folder.
void loadSettings(App& app, const std::string& folder);

// Tells err why a typed value was refused.
void tellNotShown(std::ostream& err, int area, const std::string& typed);

// Tells err why the configuration was not written, if it was not; whether it was.
bool written(const Status& status, std::ostream& err);

// The game window titled as app's settings say, on the desktop openWindows connects to (it gives
// nullptr when there is none); app.ports.windows and windows then hold that connection. The
// empty handle, with the reason told on err, when there is no desktop or no such window.
WindowHandle findGameWindow(App& app, const OpenWindows& openWindows,
                            std::unique_ptr<WindowSystem>& windows, std::ostream& err);

}  // namespace OneShotCommand

}  // namespace mv
