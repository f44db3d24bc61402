#pragma once

#include <QApplication>
#include <cstdlib>

// The widget application of a benchmark of the Qt side, on the display QT_QPA_PLATFORM or
// DISPLAY names, else offscreen. Never destroyed: Qt's objects must not outlive their
// application in the exit handlers.
inline QApplication& benchApplication() {
    static int argc = 1;
    static char name[] = "mirvalto-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
        return new QApplication(argc, argv);
    }();
    return *app;
}
