#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "run/App.h"
#include "app/DebugLog.h"
#include "commands/DisplayCheck.h"
#include "commands/CommandLine.h"
#include "commands/ConsoleStreams.h"
#include "commands/OneShotCommands.h"
#include "commands/Usage.h"
#include "startup/Startup.h"
#include "startup/SystemFileProbe.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/PlatformLoader.h"
#include "platform/Process.h"
#include "platform/WindowSystem.h"
#include "ui/FormMain.h"
#include "ui/FormPopup.h"
#include "ui/ProgramStyle.h"
#include "ui/QtEndSignals.h"
#include "ui/QtClock.h"
#include "ui/QtDisplayLoss.h"
#include "ui/QtQuestions.h"
#include "ui/QtTranslation.h"
#include "ui/SystemNotifications.h"
#include "ui/UiFont.h"

namespace {

std::string defaultProgramFolder() {
    const std::string executable = mv::files::executableFolder();
    return mv::defaultProgramFolder(executable, mv::files::writableFolder(executable),
                                    mv::desktop::userDataFolder());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = mv::process::arguments(argc, argv);
    // The one-shot commands need no toolkit: they run before Qt touches the display.
    if (mv::oneShotCommandRequested(args)) {
        return *mv::runOneShotCommand(
            args, defaultProgramFolder(), [] { return mv::loadWindowSystem(); }, mv::consoleOut(),
            mv::consoleErr());
    }

    const mv::CommandLine line = mv::parseCommandLine(args);
    switch (line.action) {
        case mv::CommandLine::Action::Help:
            mv::consoleOut() << mv::kUsage
                             << "\nThe program's folder here: " << defaultProgramFolder() << "\n";
            return 0;
        case mv::CommandLine::Action::Version:
            mv::consoleOut() << "Mirvalto " << mv::kAppVersion << "\n";
            return 0;
        case mv::CommandLine::Action::BadArguments:
            mv::consoleErr() << line.error << mv::kUsage;
            return mv::kBadArgumentsExit;
        case mv::CommandLine::Action::Run:
            break;
    }
    // Qt ends the process when it finds no display: say what is needed before it starts. The
    // game window's own connection is made when it is first looked for; should it fail then,
    // the same is said and no window is found.
    const auto noDisplay = [] {
        mv::consoleErr() << mv::noDisplayMessage(std::getenv("DISPLAY"),
                                                 std::getenv("WAYLAND_DISPLAY"));
    };
    std::unique_ptr<mv::Platform> platform = mv::loadPlatform({}, {}, noDisplay);
    if (!platform->desktopReachable()) {
        noDisplay();
        return 1;
    }
    const std::string home = line.home ? *line.home : defaultProgramFolder();
    if (!line.home) {
        (void)mv::files::createFolders(home);
    }

    mv::process::boundMemoryPools();
    const std::future<void> fontsConfigured = mv::readFontConfigurationAhead();
    QApplication qapp(argc, argv);
    QApplication::setStyle(new mv::ProgramStyle);
    // The font database is read and the libraries the start checks for are loaded on threads of
    // their own while the start-up goes on: the first window and the check wait for them.
    const std::future<void> fontPicked = mv::pickJapaneseFontAhead();
    const mv::StartupServices system = platform->startupServices();
    mv::SystemFileProbe libraries(system.libraries);
    mv::StartupServices services{system.instanceGuard, system.tempFolder, libraries};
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
    const std::unique_ptr<mv::DesktopNotifications> notifications = mv::systemNotifications();
    app.ports.clock = &clock;
    app.ports.questions = &questions;
    app.ports.notifications = notifications.get();
    platform->fillPorts(app.ports);

    if (!mv::runStartup(app, services)) {
        return 1;
    }
    // The start-up shows no popup: the first window that needs the font comes after it.
    mv::FormPopup popup(app);
    app.ports.popup = &popup;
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
    // The X server gone, as Qt or a connection of ours finds it first: the closing lines are
    // written, then the program ends as having failed.
    bool lost = false;
    const auto displayLost = [&window, &lost] {
        if (std::exchange(lost, true)) {
            return;
        }
        window.controller().displayLost();
        std::fflush(nullptr);
        std::_Exit(1);
    };
    mv::onDisplayConnectionLost(displayLost);
    platform->onDisplayLost(displayLost);
    // The load step waits inside the event loop (the start delay), so it runs from within it.
    QTimer::singleShot(0, &window, [&window] { window.controller().load(); });
    return qapp.exec();
}
