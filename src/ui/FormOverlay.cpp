#include "ui/FormOverlay.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/QtText.h"
#include "ui/UiFont.h"

namespace mv {
namespace {

const QColor kPanel(24, 24, 32);
const QColor kEdge(110, 110, 140);  // the panel's edge, seen on a dark game too
const QColor kText(240, 240, 240);

QStringList qtLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines)
        out << qtText(line);
    return out;
}

}  // namespace

FormOverlay::FormOverlay()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::NoDropShadowWindowHint) {
    setObjectName(QStringLiteral("FormOverlay"));
    setWindowTitle(QStringLiteral("Mirvalto overlay"));
    setFont(windowFont());
    // The panel's own alpha where a compositor blends it; the text stays solid.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

WindowHandle FormOverlay::overlayWindow() {
    const bool made = testAttribute(Qt::WA_WState_Created);
    const WId id = winId();
    // The window system changes the window over a connection of its own: the toolkit's
    // requests that made it must have reached the server first.
    if (!made)
        QGuiApplication::sync();
    return WindowHandle{static_cast<std::uint64_t>(id)};
}

WindowRect FormOverlay::panelSize(const std::vector<std::string>& lines) {
    const QFontMetrics metrics(font());
    int width = 0;
    for (const QString& line : qtLines(lines))
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = metrics.height() * static_cast<int>(lines.size());
    // The window system counts device pixels; the toolkit lays out in its own, which a scaled
    // screen makes larger.
    const qreal ratio = devicePixelRatioF();
    return {0, 0, static_cast<int>(std::ceil((width + 2 * kPadding) * ratio)),
            static_cast<int>(std::ceil((height + 2 * kPadding) * ratio))};
}

void FormOverlay::showOverlay(const WindowRect& rect, const std::vector<std::string>& lines,
                              int opacityPercent, bool translucent) {
    const QStringList text = qtLines(lines);
    const int alpha = translucent ? (opacityPercent * 255 + 50) / 100 : 255;
    if (text != m_lines || alpha != m_alpha) {
        m_lines = text;
        m_alpha = alpha;
        update();
    }
    const qreal ratio = devicePixelRatioF();
    const QRect geometry(qRound(rect.left / ratio), qRound(rect.top / ratio),
                         qRound(rect.width / ratio), qRound(rect.height / ratio));
    if (geometry != this->geometry())
        setGeometry(geometry);
    if (!isVisible())
        show();
}

void FormOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    QColor panel = kPanel;
    panel.setAlpha(m_alpha);
    p.fillRect(rect(), panel);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(kEdge);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(kText);
    const QFontMetrics metrics(font());
    int y = kPadding;
    for (const QString& line : m_lines) {
        p.drawText(QRect(kPadding, y, width() - 2 * kPadding, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.height();
    }
}

}  // namespace mv
