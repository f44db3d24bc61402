#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "QtApp.h"
#include "ui/QtQuestions.h"

namespace mv {
namespace {

// Answers the box that is about to open by pressing one of its buttons.
struct Answer {
    QMessageBox::StandardButton press;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

void answerNextBox(Answer& a) {
    QTimer::singleShot(0, [&a] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        a.text = box->text();
        a.title = box->windowTitle();
        a.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            a.buttons << QString::number(box->standardButton(b));
        }
        box->button(a.press)->click();
    });
}

TEST(QtQuestionsTest, ShowsTheTextWithTheButtonsAndReturnsTheOnePressed) {
    test::qtApp();
    QtQuestions questions;
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton press;
        MsgAnswer expected;
        int buttonCount;
    };
    const Case cases[] = {
        {MsgButtons::Ok, QMessageBox::Ok, MsgAnswer::Ok, 1},
        {MsgButtons::YesNo, QMessageBox::No, MsgAnswer::No, 2},
        {MsgButtons::YesNo, QMessageBox::Yes, MsgAnswer::Yes, 2},
        {MsgButtons::OkCancel, QMessageBox::Cancel, MsgAnswer::Cancel, 2},
        {MsgButtons::YesNoCancel, QMessageBox::Cancel, MsgAnswer::Cancel, 3},
    };
    for (const Case& c : cases) {
        Answer a{c.press, {}, {}, QMessageBox::NoIcon, {}};
        answerNextBox(a);
        EXPECT_EQ(questions.ask("一行目\r\n二行目", "エラー", c.buttons, MsgIcon::Information),
                  c.expected);
        EXPECT_EQ(a.text.toStdString(), "一行目\n二行目");
        EXPECT_EQ(a.title.toStdString(), "エラー");
        EXPECT_EQ(a.icon, QMessageBox::Information);
        EXPECT_EQ(a.buttons.size(), c.buttonCount);
    }
}

}  // namespace
}  // namespace mv
