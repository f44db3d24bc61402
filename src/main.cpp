#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "run/App.h"
#include "app/DebugLog.h"
#include "app/DisplayCheck.h"
#include "startup/CommandLine.h"
#include "startup/Startup.h"
#include "capture/ReadCommand.h"
#include "learn/LearnCommand.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/PlatformLoader.h"
#include "platform/Process.h"
#include "platform/WindowSystem.h"
#include "ui/FormMain.h"
#include "ui/FormPopup.h"
#include "ui/QtEndSignals.h"
#include "ui/QtClock.h"
#include "ui/QtQuestions.h"
#include "ui/QtTranslation.h"
#include "ui/UiFont.h"

namespace {

constexpr const char* kUsage =
    "usage: mirvalto [--home DIR] [-V|--version] [-h|--help]\n"
    "  --home DIR     the program's folder (it must exist): configuration, debug log and the\n"
    "                 default save folder. Without it: the folder of the executable where\n"
    "                 that can be written, otherwise $XDG_DATA_HOME/mirvalto\n"
    "                 (~/.local/share/mirvalto), made at the first start\n"
    "  -V, --version  print the version and exit\n"
    "  -h, --help     print this text and exit\n"
    "\n"
    "       mirvalto --read [--home DIR] [--dump]\n"
    "  reads the game window once with the folder's configuration and prints level, exp and\n"
    "  money (--dump: also each area's pattern text); exit 0 all read, 1 a reading failed,\n"
    "  2 no game window\n"
    "\n"
    "       mirvalto --learn LEVEL EXP MONEY [--home DIR]\n"
    "  learns the game's digits from the three values it shows now, typed as shown (e.g.\n"
    "  --learn 125 56.78% 1,234,567), and keeps the patterns of each area that then reads its\n"
    "  value; it prints what was learned and what is still unknown, so run it again with other\n"
    "  values until every digit is known; exit 0 all areas learned, 1 an area unchanged (the\n"
    "  reason is printed), 2 no game window, 3 bad arguments\n";

std::string defaultProgramFolder() {
    const std::string executable = mv::files::executableFolder();
    return mv::defaultProgramFolder(executable, mv::files::writableFolder(executable),
                                    mv::desktop::userDataFolder());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = mv::process::arguments(argc, argv);
    // Reading the game window needs no toolkit: it runs before Qt touches the display.
    if (mv::ReadCommand::requested(args)) {
        return mv::ReadCommand::run(
            args, defaultProgramFolder(), [] { return mv::loadWindowSystem(); }, std::cout,
            std::cerr);
    }

    if (mv::LearnCommand::requested(args)) {
        return mv::LearnCommand::run(
            args, defaultProgramFolder(), [] { return mv::loadWindowSystem(); }, std::cout,
            std::cerr);
    }

    const mv::CommandLine line = mv::parseCommandLine(args);
    switch (line.action) {
        case mv::CommandLine::Action::Help:
            std::cout << kUsage << "\nThe program's folder here: " << defaultProgramFolder()
                      << "\n";
            return 0;
        case mv::CommandLine::Action::Version:
            std::cout << "Mirvalto " << mv::kAppVersion << "\n";
            return 0;
        case mv::CommandLine::Action::BadArguments:
            std::cerr << line.error << kUsage;
            return mv::kBadArgumentsExit;
        case mv::CommandLine::Action::Run:
            break;
    }
    // Qt ends the process when it finds no display: say what is needed before it starts.
    if (!mv::loadWindowSystem()) {
        std::cerr << mv::noDisplayMessage(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        return 1;
    }
    const std::string home = line.home ? *line.home : defaultProgramFolder();
    if (!line.home) {
        (void)mv::files::createFolders(home);
    }

    QApplication qapp(argc, argv);
    mv::installJapaneseQtTranslation();
    mv::App app;
    app.programFolder = home;
    mv::QtClock clock;
    mv::QtQuestions questions;
    if (!mv::files::writableFolder(home)) {
        // Nothing of the run could be kept: no configuration, no debug log, no rate log.
        questions.ask("プログラムフォルダに書き込めません。\r\n" + home, "起動エラー",
                      mv::MsgButtons::Ok, mv::MsgIcon::Critical);
        return 1;
    }
    std::unique_ptr<mv::Platform> platform = mv::loadPlatform();
    mv::FormPopup popup(app);
    app.ports.clock = &clock;
    app.ports.questions = &questions;
    app.ports.popup = &popup;
    platform->fillPorts(app.ports);

    mv::StartupServices services = platform->startupServices();
    if (!mv::runStartup(app, services)) {
        return 1;
    }
    mv::checkJapaneseFont(app);
    // The final unload step has written the last lines: nothing is left to wait for.
    mv::FormMain window(app, popup, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    popup.setOwner(&window);
    // A logout, kill or Ctrl+C closes the program as "終了" does.
    mv::QtEndSignals endSignals([&app, &window](const std::string& name) {
        mv::DebugLog(app, "Received " + name + " ");
        window.controller().closeProgram();
    });
    // The load step waits inside the event loop (the start delay), so it runs from within it.
    QTimer::singleShot(0, &window, [&window] { window.controller().load(); });
    return qapp.exec();
}
