#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "run/App.h"
#include "startup/Startup.h"
#include "capture/ReadCommand.h"
#include "learn/LearnCommand.h"
#include "platform/FileSystem.h"
#include "platform/PlatformLoader.h"
#include "platform/WindowSystem.h"
#include "ui/FormMain.h"
#include "ui/FormPopup.h"
#include "ui/QtClock.h"
#include "ui/QtQuestions.h"
#include "ui/QtTranslation.h"

namespace {

constexpr const char* kUsage =
    "usage: mirvalto [--home DIR] [--version] [--help]\n"
    "  --home DIR  the program's folder: configuration, debug log, help documents and the\n"
    "              default save folder (default: the folder of the executable)\n"
    "  --version   print the version and exit\n"
    "  --help      print this text and exit\n"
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

}  // namespace

int main(int argc, char** argv) {
    // Reading the game window needs no toolkit: it runs before Qt touches the display.
    if (mv::ReadCommand::requested(argc, argv)) {
        return mv::ReadCommand::run(
            {argv + 1, argv + argc}, mv::files::executableFolder(),
            [] { return mv::loadWindowSystem(); }, std::cout, std::cerr);
    }

    if (mv::LearnCommand::requested(argc, argv)) {
        return mv::LearnCommand::run(
            {argv + 1, argv + argc}, mv::files::executableFolder(),
            [] { return mv::loadWindowSystem(); }, std::cout, std::cerr);
    }

    std::string home = mv::files::executableFolder();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "Mirvalto " << mv::kAppVersion << "\n";
            return 0;
        }
        if (arg == "--home" && i + 1 < argc) {
            std::error_code error;
            auto absolute = std::filesystem::absolute(argv[++i], error);
            home = (error ? std::filesystem::path(argv[i]) : absolute).lexically_normal().string();
            while (home.size() > 1 && home.back() == '/') {
                home.pop_back();
            }
            continue;
        }
        std::cerr << "mirvalto: unknown argument " << arg << "\n" << kUsage;
        return 2;
    }

    QApplication qapp(argc, argv);
    mv::installJapaneseQtTranslation();
    mv::App app;
    app.programFolder = home;
    mv::QtClock clock;
    mv::QtQuestions questions;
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
    // The final unload step has written the last lines: nothing is left to wait for.
    mv::FormMain window(app, popup, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    popup.setOwner(&window);
    // The load step waits inside the event loop (the start delay), so it runs from within it.
    QTimer::singleShot(0, &window, [&window] { window.controller().load(); });
    return qapp.exec();
}
