/*
 * Finds where the typed values stand in the game window and saves the rectangles found. run loads
 * the settings, checks the typed values against them, copies the client area once and lets
 * searchAreas look for the values in that picture. Results are printed per area with the time
 * taken, then adoptMatches puts them into a copy of the settings for writing. An area that was not
 * searched does not spoil the exit status.
 */
#include "commands/LocateCommand.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "run/App.h"
#include "app/Paths.h"
#include "capture/Capture.h"
#include "config/ConfigReader.h"
#include "learn/AreaLocation.h"
#include "startup/Startup.h"

namespace mv::LocateCommand {

namespace {

using OneShotCommand::kAreaNames;
constexpr const char* kUsage = "usage: mirvalto --locate LEVEL EXP MONEY [--home DIR]\n";

std::string milliseconds(std::chrono::steady_clock::duration d) {
    // The duration becomes fractional milliseconds first, so 12,340 microseconds give "12.3 ms".
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms",
                  std::chrono::duration<double, std::milli>(d).count());
    return text;
}

}  // namespace

bool requested(const std::vector<std::string>& args) {
    return OneShotCommand::requested(args, "--locate");
}

int run(const std::vector<std::string>& args, const std::string& defaultFolder,
        const OneShotCommand::OpenWindows& openWindows, std::ostream& out, std::ostream& err) {
    const auto arguments = OneShotCommand::parseValueArguments(args, "--locate", defaultFolder);
    if (!arguments) {
        err << kUsage;
        return kBadArguments;
    }
    App app;
    OneShotCommand::loadSettings(app, arguments->folder);
    // The settings have to be loaded by now: whether money may be "-" depends on MoneyScan.
    const LocateInput input = parseLocateValues(arguments->typed, app.settings);
    if (input.refused) {
        const int area = *input.refused;
        OneShotCommand::tellNotShown(err, area, arguments->typed[area]);
        if (area == kMoneyArea && arguments->typed[area] == kNotSearched) {
            err << "mirvalto: money may be \"" << kNotSearched
                << "\" only while MoneyScan is off\n";
        }
        err << kUsage;
        return kBadArguments;
    }
    const LocateValues& values = input.values;

    std::unique_ptr<WindowSystem> windows;
    const WindowHandle window = OneShotCommand::findGameWindow(app, openWindows, windows, err);
    if (!window) {
        return kNoWindow;
    }
    const auto started = std::chrono::steady_clock::now();
    const WindowRect client = windows->clientRect(window);
    // Copied from 0,0, so a position in the picture is also one in the client area.
    const PixelBlock picture = windows->copyArea(window, true, 0, 0, client.width, client.height);
    const auto copied = std::chrono::steady_clock::now();
    // The copy of what lies off the screen is not the game's: no area may reach there.
    const auto found = searchAreas(picture, app.settings, values, [&](const CaptureRect& r) {
        return windows->areaOnScreen(window, true, r.sx, r.sy, r.ex, r.ey);
    });
    const auto searched = std::chrono::steady_clock::now();

    bool all = true;
    for (int area = 0; area < kAreaCount; ++area) {
        // No result means the area was left out, so it is passed over before all is updated and
        // before values[area] is dereferenced.
        if (!found[area]) {
            out << kAreaNames[area] << ": not searched (MoneyScan is off)\n";
            continue;
        }
        const bool ok = found[area]->outcome == SearchOutcome::Found;
        all = all && ok;
        out << kAreaNames[area] << ": "
            << describeMatch(app.settings, area, *values[area], *found[area]) << "\n";
    }
    out << "searched " << picture.width << "x" << picture.height << " in "
        << milliseconds(searched - copied) << " (copy " << milliseconds(copied - started) << ")\n";

    // app.settings stays as loaded, because writeAreaLines takes both the old and the new
    // settings.
    Settings located = app.settings;
    if (adoptMatches(located, found)) {
        const std::string path = joinPath(arguments->folder, kConfigFileName);
        if (!OneShotCommand::written(writeAreaLines(path, app.settings, located, makeAppTitle(app)),
                                     err)) {
            // The areas may all have been found here; the status still reports failure, because
            // the new rectangles were not saved.
            return kSomeNotFound;
        }
    }
    return all ? kAllFound : kSomeNotFound;
}

}  // namespace mv::LocateCommand
