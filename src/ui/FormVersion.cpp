/*
 * Shows the version dialog, a fixed-size window with labels at set positions and a small drawn
 * picture. One label acts as a link: eventFilter watches its mouse events and passes a left press
 * to clickLink, which calls the openSite function given to the constructor. m_link decides whether
 * a click counts and whether the hand pointer is shown.
 */
#include "ui/FormVersion.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "forms/SupportSite.h"
#include "ui/UiFont.h"

namespace mv {
namespace {

// The picture at the left: a small rising rate curve on a badge.
QPixmap badge() {
    QPixmap pm(48, 48);
    // A new pixmap has undefined content, so the corners outside the rounded square must be
    // cleared first.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(32, 64, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(2, 2, 44, 44, 8, 8);
    p.setPen(QPen(QColor(255, 208, 64), 3));
    // y grows downwards, so the line rises from 36 at the left to 12 at the right, with a small
    // dip at the third point.
    p.drawPolyline(QPolygon({QPoint(9, 36), QPoint(18, 28), QPoint(26, 31), QPoint(38, 12)}));
    return pm;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    // No layout manages these labels, so each one has to be sized to its text here.
    l->adjustSize();
    return l;
}

}  // namespace

FormVersion::FormVersion(const std::string& appVersion,
                         std::function<void(const std::string&)> openSite, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      m_openSite(std::move(openSite)) {
    setObjectName(QStringLiteral("FormVersion"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFont(windowFont());
    setFixedSize(kWidth, kHeight);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setPixmap(badge());
    picture->setGeometry(12, 12, 48, 48);

    QLabel* name = addLabel(this, "lblName", QString::fromUtf8(kEditionCaption), 72, 10);
    QFont bold = font();
    bold.setBold(true);
    name->setFont(bold);
    // addLabel measured the text in the normal font; the bold one is wider and would be cut off.
    name->adjustSize();
    addLabel(this, "lblVer", QString::fromStdString(appVersion), 300, 10);
    addLabel(this, "lblSupport_t", QStringLiteral("Support Site"), 72, 32);
    m_homePage = addLabel(this, "lblHomePage", QString::fromUtf8(kSupportSiteName), 160, 32);
    QFont link = font();
    link.setUnderline(true);
    m_homePage->setFont(link);
    m_homePage->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    m_homePage->adjustSize();
    // Without tracking, MouseMove arrives only while a button is held, and the pointer would not
    // change on hovering.
    m_homePage->setMouseTracking(true);
    m_homePage->installEventFilter(this);
    addLabel(this, "lblCredit1", QStringLiteral("文字認識とレート計算: Mirvalto 開発チーム"), 72,
             54);
    addLabel(this, "lblCredit2", QStringLiteral("画面と文字: IPAゴシック / Qt 6"), 72, 68);
    addLabel(this, "lblCredit3", QStringLiteral("遊んでくれるみなさんに感謝を。"), 72, 82);

    // Without a screen the window keeps its default position.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        move(s->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

void FormVersion::clickLink() {
    // A refused click ends here, before the cursor changes or the site is opened.
    if (!m_link.click()) {
        return;
    }
    m_homePage->setCursor(Qt::WaitCursor);
    m_openSite(kSupportSiteUrl);
    // Drops the label's own cursor; the next mouse move can set the hand again.
    m_homePage->unsetCursor();
}

bool FormVersion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_homePage) {
        if (event->type() == QEvent::MouseMove && m_link.showsOwnPointer()) {
            m_homePage->setCursor(Qt::PointingHandCursor);
        } else if (event->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            clickLink();
            // The press is used up here and does not reach the label.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace mv
