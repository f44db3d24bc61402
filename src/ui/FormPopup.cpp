#include "ui/FormPopup.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QLabel>
#include <QScreen>

#include "run/App.h"
#include "ui/QtText.h"
#include "ui/UiFont.h"

namespace mv {
FormPopup::FormPopup(App& app, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_app(app),
      m_owner(owner),
      m_label(new QLabel(this)) {
    setObjectName(QStringLiteral("FormPopup"));
    setWindowTitle(QString::fromUtf8(kDesignCaption));
    setAttribute(Qt::WA_QuitOnClose, false);
    m_label->setObjectName(QStringLiteral("lblPopUpMsg"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(messageFont(kDesignPointSize, true));
    setOuterSize(kDesignSize);
    // Laid out when a message shows, as every message is: measuring the text here would load
    // the bold face at start-up for a window that may never appear.
    m_text = kDesignText;
    m_label->setText(qtText(m_text));
}

PopupSize FormPopup::outerSize() const {
    const QRect f = frameGeometry();
    return {f.width(), f.height()};
}

PopupSize FormPopup::innerSize() const {
    return {width(), height()};
}

void FormPopup::setOuterSize(PopupSize outer) {
    m_outer = outer;
    applyOuterSize();
}

void FormPopup::applyOuterSize() {
    // Until the window has been framed, outer and inner are the same.
    const int frameW = frameGeometry().width() - width();
    const int frameH = frameGeometry().height() - height();
    setFixedSize(std::max(m_outer.width - frameW, 1), std::max(m_outer.height - frameH, 1));
}

void FormPopup::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame is known now: the outer size holds with it, and the label is placed again.
    if (outerSize() != m_outer) {
        applyOuterSize();
        setLabelText(m_text);
    }
}

void FormPopup::setLabelText(const std::string& text) {
    m_text = text;
    m_label->setText(qtText(text));
    m_label->adjustSize();
    const PopupFit fit =
        fitPopupLabel(outerSize(), innerSize(), {m_label->width(), m_label->height()});
    if (fit.outer != outerSize()) {
        setOuterSize(fit.outer);
    }
    m_label->move(fit.labelLeft, fit.labelTop);
    repaintLabel();
}

void FormPopup::repaintLabel() {
    m_label->repaint();
}

void FormPopup::showMessage(const std::string& text, const std::string& caption, int fontSize) {
    setWindowTitle(qtText(caption));
    m_label->setFont(messageFont(fontSize, true));
    setLabelText(text);
    if (!isVisible()) {
        centreOnOwner();
    }
    show();
}

void FormPopup::hideMessage() {
    hide();
}

void FormPopup::centreOnOwner() {
    QRect area = m_owner ? m_owner->frameGeometry() : QRect();
    if (!m_owner || !m_owner->isVisible()) {
        area = screen() ? screen()->availableGeometry() : QRect(0, 0, 0, 0);
    }
    const QSize outer = frameGeometry().size();
    move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void FormPopup::closeEvent(QCloseEvent* event) {
    // A spontaneous close comes from the window manager: the user's close box or Alt+F4.
    if (closeRequest(event->spontaneous())) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace mv
