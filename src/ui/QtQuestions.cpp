/*
 * Maps the program's button sets and icons to QMessageBox, runs the box and maps the button
 * pressed back to a MsgAnswer. ask() blocks until the box is closed, while exec's own event loop
 * keeps events running.
 */
#include "ui/QtQuestions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "ui/QtText.h"

namespace mv {
namespace {

QMessageBox::StandardButtons standardButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        // Leaves the switch for the shared return below, which also gives any value outside the
        // enumeration an OK button, so the box has one.
        case MsgButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The buttons' own words, set on every box so that they are Japanese under any locale and
// with or without Qt's translation.
void nameButtons(QMessageBox& box) {
    const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } names[] = {
        {QMessageBox::Yes, "はい"},
        {QMessageBox::No, "いいえ"},
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "キャンセル"},
    };
    for (const auto& n : names) {
        // button() gives null for a button this box was not built with, so one table serves the
        // different sets: a YesNo box gets two names and skips the other two.
        if (QAbstractButton* b = box.button(n.button)) {
            b->setText(QString::fromUtf8(n.text));
        }
    }
}

}  // namespace

MsgAnswer QtQuestions::ask(const std::string& text, const std::string& title, MsgButtons buttons,
                           MsgIcon icon) {
    // The active window becomes the parent; when the program has none, the pointer is null and the
    // box stands alone.
    QMessageBox box(boxIcon(icon), qtText(title), qtText(text), standardButtons(buttons),
                    QApplication::activeWindow());
    nameButtons(box);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        case QMessageBox::Ok:
            return MsgAnswer::Ok;
        default:
            break;
    }
    // A box closed by its title bar gives the cautious answer of its kind.
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        // OkCancel and YesNoCancel share this answer, as both offer Cancel. YesNo has no such
        // button, which is why it answers No above.
        default:
            return MsgAnswer::Cancel;
    }
}

}  // namespace mv
