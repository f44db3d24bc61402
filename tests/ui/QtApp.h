#pragma once

#include <QApplication>
#include <cstdlib>

#include "ui/ProgramStyle.h"

namespace mv::test {

// The one application object of the widget tests, on the offscreen platform.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* app = new QApplication(argc, argv);
        // The program's style, as its windows have it.
        QApplication::setStyle(new ProgramStyle);
        return app;
    }();
    return *app;
}

}  // namespace mv::test
