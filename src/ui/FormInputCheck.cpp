#include "ui/FormInputCheck.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/WindowSystem.h"
#include "ui/QtText.h"
#include "ui/UiFont.h"
#include "ui/DialogFrame.h"

namespace mv {
namespace {

constexpr int kGuideWidth = 300;

template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* button(QWidget* parent, const char* name, const char* text) {
    auto* b = named(new QPushButton(QString::fromUtf8(text), parent), name);
    b->setAutoDefault(true);  // Enter presses the button that has the focus
    return b;
}

}  // namespace

FormInputCheck::FormInputCheck(Questions& questions, WindowSystem* windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_model(questions),
      m_windows(windows) {
    setObjectName(QStringLiteral("FormInputCheck"));
    setWindowTitle(QString::fromUtf8(InputCheck::kDefaultTitle));
    setFont(windowFont());
    setModal(true);

    m_lblmsg = named(new QLabel(QStringLiteral("インプットガイド"), this), "lblmsg");
    m_lblmsg->setWordWrap(true);
    m_lblmsg->setFixedWidth(kGuideWidth);
    auto* cmdDec = button(this, "cmdDec", "<");
    m_txtInput = named(new QLineEdit(this), "txtInput");
    m_txtInput->setAlignment(Qt::AlignCenter);
    m_txtInput->installEventFilter(this);
    auto* cmdInc = button(this, "cmdInc", ">");
    for (QPushButton* b : {cmdDec, cmdInc})
        b->setFixedWidth(32);
    auto* lblmin = named(new QLabel(QStringLiteral("最小："), this), "lblmin");
    m_lblminV = named(new QLabel(this), "lblminV");
    auto* lblmax = named(new QLabel(QStringLiteral("最大："), this), "lblmax");
    m_lblmaxv = named(new QLabel(this), "lblmaxv");
    m_cmdEnter = button(this, "cmdEnter", "決 定");
    auto* cmdCancel = button(this, "cmdCancel", "キャンセル");

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_lblmsg, 0, 0, 1, 4);
    grid->addWidget(cmdDec, 1, 0);
    grid->addWidget(m_txtInput, 1, 1, 1, 2);
    grid->addWidget(cmdInc, 1, 3);
    auto* bounds = new QHBoxLayout;
    for (QLabel* l : {lblmin, m_lblminV, lblmax, m_lblmaxv})
        bounds->addWidget(l);
    bounds->insertSpacing(2, 24);
    bounds->addStretch();
    grid->addLayout(bounds, 2, 0, 1, 4);
    grid->addWidget(m_cmdEnter, 3, 1);
    grid->addWidget(cmdCancel, 3, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);  // the user cannot resize it

    // Tab order as the rows read: text, its buttons, then confirm and cancel.
    setTabOrder(m_txtInput, cmdDec);
    setTabOrder(cmdDec, cmdInc);
    setTabOrder(cmdInc, m_cmdEnter);
    setTabOrder(m_cmdEnter, cmdCancel);

    connect(cmdDec, &QPushButton::clicked, this, [this] {
        m_model.setTxtInput(m_txtInput->text().toStdString());
        m_model.cmdDec();
        showText();
    });
    connect(cmdInc, &QPushButton::clicked, this, [this] {
        m_model.setTxtInput(m_txtInput->text().toStdString());
        m_model.cmdInc();
        showText();
    });
    connect(m_cmdEnter, &QPushButton::clicked, this, &FormInputCheck::cmdEnter);
    connect(cmdCancel, &QPushButton::clicked, this, &FormInputCheck::reject);
}

double FormInputCheck::InputCheckBox(double min, double max, double ini, double increment,
                                     const std::string& msg, const std::string& title) {
    m_model.open(min, max, ini, increment, msg, title);
    setWindowTitle(qtText(m_model.title()));
    m_lblmsg->setText(qtText(m_model.lblmsg()));
    m_lblminV->setText(qtText(m_model.lblminV()));
    m_lblmaxv->setText(qtText(m_model.lblmaxv()));
    showText();
    adjustSize();
    if (!m_placed) {
        // Centred at the first showing; later questions keep where the user left it.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        m_placed = true;
    }
    // It belongs to the window that asks, which the window manager then makes active again
    // when it closes (the options dialog refreshes then).
    QWidget* caller = QApplication::activeWindow();
    if (caller && caller != this && caller != parentWidget()) {
        const QPoint at = pos();
        setParent(caller, windowFlags());
        move(at);
    }
    m_txtInput->setFocus();
    exec();
    return m_model.value();
}

void FormInputCheck::showText() {
    m_txtInput->setText(qtText(m_model.txtInput()));
    m_txtInput->selectAll();
}

void FormInputCheck::cmdEnter() {
    m_model.setTxtInput(m_txtInput->text().toStdString());
    switch (m_model.cmdEnter()) {
        case InputCheck::Outcome::Closed:
            accept();
            break;
        case InputCheck::Outcome::OutOfRange:
            m_txtInput->setFocus();
            m_txtInput->selectAll();
            break;
        case InputCheck::Outcome::Refused:
            break;
    }
}

void FormInputCheck::showEvent(QShowEvent* event) {
    if (m_windows)
        m_windows->askForDialogFrame(WindowHandle{static_cast<std::uint64_t>(winId())});
    QDialog::showEvent(event);
}

void FormInputCheck::changeEvent(QEvent* event) {
    keepDialogShown(*this, *event);
    QDialog::changeEvent(event);
}

void FormInputCheck::reject() {
    m_model.cmdCancel();
    QDialog::reject();
}

bool FormInputCheck::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_txtInput && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_cmdEnter->setFocus();
            return true;
        }
        // Keys that type nothing (Delete, the arrows) work as usual, and so do the dialog's
        // own keys: Tab moves on, Escape cancels.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
            key->key() == Qt::Key_Escape) {
            return QDialog::eventFilter(watched, event);
        }
        // The editing shortcuts of any text box; a pasted text that holds what no number may
        // is refused at "決 定", as one pasted from the context menu is.
        for (QKeySequence::StandardKey editing :
             {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
              QKeySequence::Undo}) {
            if (key->matches(editing))
                return QDialog::eventFilter(watched, event);
        }
        for (char32_t c : key->text().toUcs4()) {
            if (inputKey(c) == InputKey::Swallow)
                return true;
        }
    }
    if (watched == m_txtInput && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, m_txtInput, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace mv
