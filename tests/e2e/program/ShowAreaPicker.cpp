// "画面から選ぶ" as the options dialog opens it, on the real window system, for the end-to-end
// test of the picker:
//   show-area-picker HOME
// Reads HOME's configuration, opens the picker on the game window and, once it is closed,
// prints how ("accepted", "learn" or "cancelled") and the three capture areas of the settings
// in memory as "level: sx, sy, ex, ey".
#include <QApplication>
#include <cstdio>

#include "run/App.h"
#include "config/ConfigReader.h"
#include "platform/PlatformLoader.h"
#include "platform/WindowSystem.h"
#include "ui/FormAreaPicker.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: show-area-picker HOME\n");
        return 3;
    }
    QApplication qapp(argc, argv);
    mv::App app;
    app.programFolder = argv[1];
    if (auto settings = mv::readConfigQuiet(argv[1])) {
        app.settings = std::move(*settings);
    }
    std::unique_ptr<mv::WindowSystem> windows = mv::loadWindowSystem();
    app.ports.windows = windows.get();
    mv::FormAreaPicker picker(app);
    const int outcome = picker.exec();
    std::printf("%s\n", outcome == mv::FormAreaPicker::Accepted ? "accepted"
                        : outcome == mv::FormAreaPicker::Learn  ? "learn"
                                                                : "cancelled");
    const char* names[mv::kAreaCount] = {"level", "exp", "money"};
    for (int area = 0; area < mv::kAreaCount; ++area) {
        const mv::CaptureRect& r = app.settings.CaptureArea[area];
        std::printf("%s: %d, %d, %d, %d\n", names[area], r.sx, r.sy, r.ex, r.ey);
    }
    return 0;
}
