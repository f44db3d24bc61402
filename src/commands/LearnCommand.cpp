/*
 * Teaches the program its digits from three values typed by the user. run checks the typed values,
 * loads the folder's settings, finds the game window and passes the captured areas to learnAreas,
 * which works on app.settings. Changed settings are then written back as a whole configuration
 * text. The exit status speaks for both the learning and the writing.
 */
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
    const auto arguments = OneShotCommand::parseValueArguments(args, "--learn", defaultFolder);
    if (!arguments) {
        err << kUsage;
        return kBadArguments;
    }
    // All the values are parsed before the desktop is opened, so a mistyped one ends the run with
    // nothing captured or written.
    std::array<ShownValue, kAreaCount> values;
    for (int area = 0; area < kAreaCount; ++area) {
        auto value = parseShownValue(arguments->typed[area]);
        if (!value) {
            OneShotCommand::tellNotShown(err, area, arguments->typed[area]);
            err << kUsage;
            return kBadArguments;
        }
        values[area] = std::move(*value);
    }

    App app;
    OneShotCommand::loadSettings(app, arguments->folder);
    std::unique_ptr<WindowSystem> windows;
    const WindowHandle window = OneShotCommand::findGameWindow(app, openWindows, windows, err);
    if (!window) {
        return kNoWindow;
    }

    // Kept to tell whether the lessons changed anything; without a difference the configuration
    // file is left alone.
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
        const std::string path = joinPath(arguments->folder, kConfigFileName);
        if (!OneShotCommand::written(
                writeTextFileAtomic(path, configText(app.settings, makeAppTitle(app))), err)) {
            // A failed write counts as not learned, even when each lesson went well, because the
            // new patterns are lost when the process ends.
            return kSomeNotLearned;
        }
    }
    return all ? kAllLearned : kSomeNotLearned;
}

}  // namespace mv::LearnCommand
