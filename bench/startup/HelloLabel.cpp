// The yardstick of the program's start-up: a Qt window with one label in the Japanese font the
// program's windows use, and nothing else.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("経験値 12.34% 両"));
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(12);
    label.setFont(font);
    label.show();
    return app.exec();
}
