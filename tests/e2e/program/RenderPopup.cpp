// Draws the message popup as the program shows it, without a display, so that a screenshot of
// the real popup can be compared with the text it should hold:
//   render-popup OUT.png TEXT POINTS
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "run/App.h"
#include "ui/FormPopup.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render-popup OUT.png TEXT POINTS\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qapp(argc, argv);
    mv::App app;
    mv::FormPopup popup(app);
    popup.showMessage(argv[2], "エラー", std::atoi(argv[3]));
    return popup.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
