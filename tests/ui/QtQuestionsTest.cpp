/*
 * Opens real modal message boxes through QtQuestions and checks what they show and which answer
 * comes back. Since ask blocks until the box is closed, answerNextBox queues the press beforehand;
 * it runs inside the box's own event loop, copies what is shown into an Answer and clicks. The
 * second test looks at Qt's own texts after the Japanese translation is installed.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <set>
#include <string>

#include "QtApp.h"
#include "ui/QtQuestions.h"
#include "ui/QtTranslation.h"

namespace mv {
namespace {

// Answers the box that is about to open by pressing one of its buttons.
struct Answer {
    // Set by the test; the other fields are filled from the box just before the click.
    QMessageBox::StandardButton press;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::set<std::string> buttons;
};

void answerNextBox(Answer& a) {
    // The timer fires once an event loop runs, which is when ask has opened its box. It holds a by
    // reference, so the Answer must outlive the ask that follows.
    QTimer::singleShot(0, [&a] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        a.text = box->text();
        a.title = box->windowTitle();
        a.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            // A set, as the order of the buttons depends on the platform; a missing or extra one
            // still shows.
            a.buttons.insert(b->text().toStdString());
        }
        box->button(a.press)->click();
    });
}

TEST(QtQuestionsTest, ShowsTheTextWithJapaneseButtonsAndReturnsTheOnePressed) {
    test::qtApp();
    QtQuestions questions;
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton press;
        MsgAnswer expected;
        std::set<std::string> buttonTexts;
    };
    const Case cases[] = {
        {MsgButtons::Ok, QMessageBox::Ok, MsgAnswer::Ok, {"OK"}},
        {MsgButtons::YesNo, QMessageBox::No, MsgAnswer::No, {"はい", "いいえ"}},
        {MsgButtons::YesNo, QMessageBox::Yes, MsgAnswer::Yes, {"はい", "いいえ"}},
        {MsgButtons::OkCancel, QMessageBox::Cancel, MsgAnswer::Cancel, {"OK", "キャンセル"}},
        {MsgButtons::YesNoCancel,
         QMessageBox::Cancel,
         MsgAnswer::Cancel,
         {"はい", "いいえ", "キャンセル"}},
    };
    for (const Case& c : cases) {
        // The icon starts as NoIcon, so finding Information later proves that the box was read.
        Answer a{c.press, {}, {}, QMessageBox::NoIcon, {}};
        answerNextBox(a);
        EXPECT_EQ(questions.ask("一行目\r\n二行目", "エラー", c.buttons, MsgIcon::Information),
                  c.expected);
        EXPECT_EQ(a.text.toStdString(), "一行目\n二行目");
        EXPECT_EQ(a.title.toStdString(), "エラー");
        EXPECT_EQ(a.icon, QMessageBox::Information);
        // Japanese whatever the locale (the tests run under C.UTF-8).
        EXPECT_EQ(a.buttons, c.buttonTexts);
    }
}

TEST(QtQuestionsTest, QtsOwnTextsComeInJapaneseOnceItsTranslationIsInstalled) {
    test::qtApp();
    ASSERT_TRUE(installJapaneseQtTranslation()) << "qt6-translations-l10n is not installed";
    // A second call keeps the one translator.
    EXPECT_TRUE(installJapaneseQtTranslation());
    // translate gives back the source text "Cancel" when no translator knows it, so this fails
    // unless the catalogue is really in use.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
}

}  // namespace
}  // namespace mv
