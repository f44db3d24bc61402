/*
 * Reads the three areas once and prints a line for each, with "-" where nothing was read. readOnce
 * does the work: arguments, settings, window, then conversion and recognition area by area; run
 * wraps it to turn exceptions into an exit status. The stages share one App, whose recognition
 * state carries the patterns from ConvertSettingsArea to RecognizeArea and on to the --dump lines.
 */
#include "commands/ReadCommand.h"

#include <exception>
#include <ostream>

#include "run/App.h"
#include "capture/ConvertArea.h"
#include "commands/OneShotCommand.h"
#include "config/ConfigReader.h"
#include "capture/RecognizeArea.h"

namespace mv::ReadCommand {

bool requested(const std::vector<std::string>& args) {
    return OneShotCommand::requested(args, "--read");
}

namespace {

using OneShotCommand::kAreaNames;
constexpr const char* kUsage = "usage: mirvalto --read [--home DIR] [--dump]\n";

int readOnce(const std::vector<std::string>& args, const std::string& defaultFolder,
             const OneShotCommand::OpenWindows& openWindows, std::ostream& out, std::ostream& err) {
    std::string folder = defaultFolder;
    bool dump = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--read") {
            continue;
        }
        if (args[i] == "--dump") {
            dump = true;
        } else if (args[i] == "--home" && i + 1 < args.size()) {
            folder = args[++i];
        } else {
            err << kUsage;
            return kBadArguments;
        }
    }

    App app;
    app.programFolder = folder;
    // Without a configuration the declared defaults stay in use.
    if (auto settings = readConfigQuiet(folder)) {
        app.settings = std::move(*settings);
    }
    // A single reading has no game to share the processor with: no need to spread it out.
    app.settings.Lag = 0;

    std::unique_ptr<WindowSystem> windows;
    const WindowHandle window = OneShotCommand::findGameWindow(app, openWindows, windows, err);
    if (!window) {
        return kNoWindow;
    }

    bool allRead = true;
    for (int area = 0; area < kAreaCount; ++area) {
        // An area that is too wide is reported here but still converted and read like the others.
        if (app.settings.CaptureArea[area].ex > kMaxConvertedWidth) {
            err << "mirvalto: the " << kAreaNames[area] << " area is "
                << app.settings.CaptureArea[area].ex << " pixels wide; at most "
                << kMaxConvertedWidth << " can be read\n";
        }
        ConvertSettingsArea(app, window, area);
        // Called before allRead is combined, so a failed area does not keep the later ones from
        // being read. It needs the conversion just above, which fills CapturedPattern[area].
        std::string reading = RecognizeArea(app, area);
        allRead = allRead && !reading.empty();
        out << kAreaNames[area] << ": " << (reading.empty() ? "-" : reading) << "\n";
    }
    // Printed after the loop, so the readings stay together as the first lines.
    if (dump) {
        for (int area = 0; area < kAreaCount; ++area) {
            out << kAreaNames[area] << " pattern: " << app.recognition.CapturedPattern[area].text()
                << "\n";
        }
    }
    return allRead ? kAllRead : kSomeFailed;
}

}  // namespace

int run(const std::vector<std::string>& args, const std::string& defaultFolder,
        const OneShotCommand::OpenWindows& openWindows, std::ostream& out, std::ostream& err) {
    // Whatever a hand-edited configuration makes go wrong is a failed reading with its reason,
    // never an end by an uncaught exception.
    try {
        return readOnce(args, defaultFolder, openWindows, out, err);
    } catch (const std::exception& e) {
        // Lines already written to out stay there; this message and the exit status tell that the
        // run broke off.
        err << "mirvalto: the reading failed: " << e.what() << "\n";
    } catch (...) {
        err << "mirvalto: the reading failed\n";
    }
    return kSomeFailed;
}

}  // namespace mv::ReadCommand
