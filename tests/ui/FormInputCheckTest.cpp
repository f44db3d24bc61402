#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "QtApp.h"
#include "platform/Questions.h"
#include "platform/fake/ScriptedQuestions.h"
#include "ui/FormInputCheck.h"

namespace mv {
namespace {

class FormInputCheckTest : public ::testing::Test {
  protected:
    // Runs script while the dialog is open; a script that leaves it open is ended by a cancel.
    double ask(double min, double max, double ini, double step, std::function<void()> script) {
        QTimer::singleShot(0, &dialog, [this, script] {
            script();
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog.reject();
            }
        });
        return dialog.InputCheckBox(min, max, ini, step, "キャプチャー周期を入力してください",
                                    "設定値入力");
    }
    QLineEdit* txtInput() { return dialog.findChild<QLineEdit*>("txtInput"); }
    QPushButton* cmd(const char* name) { return dialog.findChild<QPushButton*>(name); }
    QString text(const char* name) { return dialog.findChild<QLabel*>(name)->text(); }

    QApplication& qt = test::qtApp();
    ScriptedQuestions questions;
    FormInputCheck dialog{questions};
};

TEST_F(FormInputCheckTest, SwallowsKeysThatCannotBelongToANumberAndEnterConfirmsInTwoSteps) {
    const double result = ask(200, 4, 6, 1, [this] {
        EXPECT_EQ(dialog.windowTitle(), "設定値入力");
        EXPECT_EQ(text("lblminV"), "4");
        EXPECT_EQ(text("lblmaxv"), "200");
        EXPECT_EQ(dialog.focusWidget(), txtInput());
        EXPECT_EQ(txtInput()->selectedText(), "6");  // typing replaces the whole value
        QTest::keyClicks(txtInput(), "1x 2a");
        EXPECT_EQ(txtInput()->text(), "12");
        QTest::keyClick(txtInput(), Qt::Key_Left);  // keys that type nothing work
        QTest::keyClick(txtInput(), Qt::Key_Delete);
        EXPECT_EQ(txtInput()->text(), "1");
        QTest::keyClick(txtInput(), Qt::Key_Backspace);
        QTest::keyClicks(txtInput(), "15");
        QTest::keyClick(txtInput(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(txtInput()->text(), "15");
        EXPECT_EQ(dialog.focusWidget(), cmd("cmdEnter"));
        QTest::keyClick(cmd("cmdEnter"), Qt::Key_Return);
    });
    EXPECT_EQ(result, 15);
    EXPECT_TRUE(questions.asked().empty());
}

// Ctrl+A, C, X, V and Z edit as in any text box; other control keys still type nothing, and a
// pasted text that is no number is refused at "決 定".
TEST_F(FormInputCheckTest, EditingShortcutsWorkAndAPasteIsCheckedAtEnter) {
    questions.queue(MsgAnswer::Ok);
    const double result = ask(200, 4, 6, 1, [this] {
        QLineEdit* box = txtInput();
        QTest::keyClicks(box, "123");
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), "123");
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "123");
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "");
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "123");
        for (Qt::Key other : {Qt::Key_B, Qt::Key_E, Qt::Key_U}) {
            QTest::keyClick(box, other, Qt::ControlModifier);
        }
        EXPECT_EQ(box->text(), "123");
        QApplication::clipboard()->setText(QStringLiteral("1x"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "1x");
        cmd("cmdEnter")->click();
        EXPECT_TRUE(dialog.isVisible()) << "refused";
        QApplication::clipboard()->setText(QStringLiteral("150"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        cmd("cmdEnter")->click();
    });
    EXPECT_EQ(result, 150);
    ASSERT_EQ(questions.asked().size(), 1u);
    EXPECT_EQ(questions.asked()[0].text, "無効文字が含まれています。");
}

TEST_F(FormInputCheckTest, ABoundViolationKeepsItOpenWithTheFocusBackInTheText) {
    const double result = ask(1, 1440, 6, 5, [this] {
        txtInput()->setText("1441");  // as pasted from the context menu
        cmd("cmdEnter")->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), txtInput());
        cmd("cmdInc")->click();  // the upper bound
        EXPECT_EQ(txtInput()->text(), "1440");
        cmd("cmdEnter")->click();
    });
    EXPECT_EQ(result, 1440);
    ASSERT_EQ(questions.asked().size(), 1u);
    EXPECT_EQ(questions.asked()[0].text, "入力上限を超えています");

    // Tab leaves the text for the buttons; Escape in the text closes it as a cancel; the next
    // question shows its own value afresh.
    EXPECT_EQ(ask(1, 1440, 6, 5,
                  [this] {
                      QTest::keyClick(txtInput(), Qt::Key_Tab);
                      EXPECT_EQ(dialog.focusWidget(), cmd("cmdDec"));
                      txtInput()->setFocus();
                      QTest::keyClick(txtInput(), Qt::Key_Escape);
                  }),
              CancelValue);
    EXPECT_EQ(ask(1, 10, 3, 1,
                  [this] {
                      EXPECT_EQ(txtInput()->text(), "3");
                      cmd("cmdCancel")->click();
                  }),
              CancelValue);
}

}  // namespace
}  // namespace mv
