#include "ui/UiFont.h"

#include <QFontDatabase>
#include <QStringList>
#include <string>

#include "run/App.h"
#include "app/DebugLog.h"
#include "platform/Questions.h"

namespace mv {
namespace {

constexpr int kHalfWidthPx = 6;
constexpr int kCellHeightPx = 2 * kHalfWidthPx;

// The Japanese families, the preferred first; both draw half-width characters at half their
// height and full-width ones square.
constexpr const char* kJapaneseFamilies[] = {"IPAGothic", "Noto Sans Mono CJK JP"};

// Listing the installed families walks the whole font database: it is done once. (Qt keeps
// one font engine per family and size, so the windows' fonts are loaded once too.)
const QString& installedJapaneseFamily() {
    static const QString installed = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* name : kJapaneseFamilies) {
            if (families.contains(QString::fromLatin1(name))) {
                return QString::fromLatin1(name);
            }
        }
        return QString();
    }();
    return installed;
}

QString japaneseFixedFamily() {
    const QString& family = installedJapaneseFamily();
    return family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : family;
}

}  // namespace

std::future<void> pickJapaneseFontAhead() {
    return std::async(std::launch::async, [] { (void)installedJapaneseFamily(); });
}

void checkJapaneseFont(App& app) {
    if (!installedJapaneseFamily().isEmpty()) {
        return;
    }
    DebugLog(app, std::string("Font of ") + kJapaneseFamilies[0] + " is Not Find ");
    app.ports.questions->ask(std::string("日本語フォント ") + kJapaneseFamilies[0] +
                                 " が見つかりませんでした。\r\n"
                                 "日本語の文字が正しく表示されません。\r\n"
                                 "fonts-ipafont-gothic をインストールしてください。",
                             "フォントチェック", MsgButtons::Ok, MsgIcon::Information);
}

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
