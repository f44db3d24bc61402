/*
 * Holds steps that the one-shot commands have in common: spotting the flag, taking the typed
 * values, loading settings and reaching the game window. Failures come back as an empty or false
 * result, from which the caller chooses its own exit status. findGameWindow looks for the title in
 * app.settings, so the settings must be loaded before it is called.
 */
#include "commands/OneShotCommand.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "commands/DisplayCheck.h"
#include "capture/Capture.h"
#include "config/ConfigReader.h"
#include "run/App.h"

namespace mv::OneShotCommand {

bool requested(const std::vector<std::string>& args, std::string_view flag) {
    return std::find(args.begin(), args.end(), flag) != args.end();
}

std::optional<ValueArguments> parseValueArguments(const std::vector<std::string>& args,
                                                  std::string_view flag,
                                                  const std::string& defaultFolder) {
    ValueArguments parsed{defaultFolder, {}};
    bool haveValues = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The flag needs three words after it: at i = 0 that takes an args.size() of at least 4,
        // as 0 + 3 < 4. With fewer, or on a second flag, the word falls through to nullopt.
        if (args[i] == flag && !haveValues && i + kAreaCount < args.size()) {
            for (int area = 0; area < kAreaCount; ++area) {
                parsed.typed[area] = args[i + 1 + area];
            }
            haveValues = true;
            // The loop's own ++i then steps past the last value.
            i += kAreaCount;
        } else if (args[i] == "--home" && i + 1 < args.size()) {
            parsed.folder = args[++i];
        } else {
            return std::nullopt;
        }
    }
    if (!haveValues) {
        return std::nullopt;
    }
    return parsed;
}

void loadSettings(App& app, const std::string& folder) {
    app.programFolder = folder;
    if (auto settings = readConfigQuiet(folder)) {
        app.settings = std::move(*settings);
    } else {
        app.settings.SaveFolder = folder;
    }
}

void tellNotShown(std::ostream& err, int area, const std::string& typed) {
    err << "mirvalto: " << kAreaNames[area] << " \"" << typed
        << "\" is not a number as the game shows it\n";
}

bool written(const Status& status, std::ostream& err) {
    if (!status) {
        err << "mirvalto: the configuration was not written: " << status.error().description
            << "\n";
    }
    return status.ok();
}

WindowHandle findGameWindow(App& app, const OpenWindows& openWindows,
                            std::unique_ptr<WindowSystem>& windows, std::ostream& err) {
    windows = openWindows();
    if (!windows) {
        err << noDisplayMessage(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        return {};
    }
    // The caller's windows owns the connection and app holds a bare pointer to it, so windows must
    // outlive each use of app.ports.windows. The pointer is set before findTargetWindow, which
    // receives nothing but app.
    app.ports.windows = windows.get();
    WindowHandle window = findTargetWindow(app);
    if (!window) {
        err << "mirvalto: no window titled \"" << app.settings.TargetWindowName << "\"\n";
    }
    return window;
}

}  // namespace mv::OneShotCommand
