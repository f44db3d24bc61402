#include "ui/UiFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace mv {
namespace {

constexpr int kHalfWidthPx = 6;
constexpr int kCellHeightPx = 2 * kHalfWidthPx;

QString japaneseFixedFamily() {
    // Both draw half-width characters at half their height and full-width ones square.
    const QStringList families = QFontDatabase::families();
    for (const char* name : {"IPAGothic", "Noto Sans Mono CJK JP"}) {
        if (families.contains(QString::fromLatin1(name))) {
            return QString::fromLatin1(name);
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

}  // namespace

QFont windowFont() {
    QFont f(japaneseFixedFamily());
    f.setPixelSize(kCellHeightPx);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

QFont messageFont(double pointSize, bool bold) {
    QFont f(japaneseFixedFamily());
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

}  // namespace mv
