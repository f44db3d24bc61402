#include "commands/LearnCommand.h"

#include <optional>
#include <ostream>

#include "run/App.h"
#include "app/Paths.h"
#include "app/TextFile.h"
#include "capture/Capture.h"
#include "commands/OneShotCommand.h"
#include "config/ConfigReader.h"
#include "config/ConfigText.h"
#include "learn/LearnDigits.h"
#include "startup/Startup.h"

namespace mv::LearnCommand {

namespace {

using OneShotCommand::kAreaNames;
constexpr const char* kUsage = "usage: mirvalto --learn LEVEL EXP MONEY [--home DIR]\n";

}  // namespace

bool requested(const std::vector<std::string>& args) {
    return OneShotCommand::requested(args, "--learn");
}

int run(const std::vector<std::string>& args, const std::string& defaultFolder,
        const OneShotCommand::OpenWindows& openWindows, std::ostream& out, std::ostream& err) {
    std::string folder = defaultFolder;
    std::vector<std::string> typed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--learn" && typed.empty() && i + kAreaCount < args.size()) {
            typed.assign(args.begin() + static_cast<std::ptrdiff_t>(i + 1),
                         args.begin() + static_cast<std::ptrdiff_t>(i + 1 + kAreaCount));
            i += kAreaCount;
        } else if (args[i] == "--home" && i + 1 < args.size()) {
            folder = args[++i];
        } else {
            err << kUsage;
            return kBadArguments;
        }
    }
    if (typed.empty()) {
        err << kUsage;
        return kBadArguments;
    }
    std::array<ShownValue, kAreaCount> values;
    for (int area = 0; area < kAreaCount; ++area) {
        auto value = parseShownValue(typed[area]);
        if (!value) {
            err << "mirvalto: " << kAreaNames[area] << " \"" << typed[area]
                << "\" is not a number as the game shows it\n"
                << kUsage;
            return kBadArguments;
        }
        values[area] = std::move(*value);
    }

    App app;
    app.programFolder = folder;
    if (auto settings = readConfigQuiet(folder)) {
        app.settings = std::move(*settings);
    } else {
        app.settings.SaveFolder = folder;
    }
    std::unique_ptr<WindowSystem> windows;
    const WindowHandle window = OneShotCommand::findGameWindow(app, openWindows, windows, err);
    if (!window) {
        return kNoWindow;
    }

    const Settings before = app.settings;
    const auto lessons = learnAreas(app.settings, captureAreas(app, window), values);
    bool all = true;
    for (int area = 0; area < kAreaCount; ++area) {
        const DigitLesson& lesson = lessons[area];
        out << kAreaNames[area] << ": " << (lesson.ok() ? "" : "unchanged: ")
            << describeLesson(lesson) << "\n";
        all = all && lesson.ok();
    }
    if (app.settings != before) {
        const std::string path = joinPath(folder, kConfigFileName);
        Status written = writeTextFileAtomic(path, configText(app.settings, makeAppTitle(app)));
        if (!written) {
            err << "mirvalto: the configuration was not written: " << written.error().description
                << "\n";
            return kSomeNotLearned;
        }
    }
    return all ? kAllLearned : kSomeNotLearned;
}

}  // namespace mv::LearnCommand
