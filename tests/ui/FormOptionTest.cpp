/*
 * Checks the options dialog from its construction out of the item table to the way edits reach the
 * settings, the host and the configuration file. The dialog is built directly on a fake run, with
 * a host that records its calls and a number input that answers from a queue, so no main window is
 * needed. Tests that type or move the focus first activate the dialog and wait for that. Where a
 * click opens a further window and does not return until it closes, a timer queued beforehand does
 * the work inside it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <deque>

#include "QtApp.h"
#include "app/TextFile.h"
#include "config/ConfigReader.h"
#include "forms/NumberInput.h"
#include "platform/fake/GameScreen.h"
#include "support/ProgramConfig.h"
#include "support/RecordingOptionHost.h"
#include "support/UiFixture.h"
#include "ui/FormOption.h"

namespace mv {
namespace {

// Confirms the queued numbers in turn, and remembers what it was asked.
struct QueuedNumbers : NumberInput {
    // Takes one queued result per call, so a test must queue at least as many as it expects to be
    // asked for; front() on an empty queue is undefined. The question is recorded with its limits
    // as whole numbers, for example a message followed by "1-1440".
    double InputCheckBox(double min, double max, double, double, const std::string& msg,
                         const std::string&) override {
        asked.push_back(msg + " " + std::to_string(int(min)) + "-" + std::to_string(int(max)));
        const double next = results.front();
        results.pop_front();
        return next;
    }
    std::deque<double> results;
    std::vector<std::string> asked;
};

class FormOptionTest : public ::testing::Test {
  protected:
    // Finds a widget by object name at any depth. The result is null when no widget has that name
    // or when it is not of type W, so a wrong type looks the same as a missing widget.
    template <class W = QWidget>
    W* control(const std::string& name) {
        return dialog.findChild<W*>(QString::fromStdString(name));
    }
    QString text(const std::string& name) { return control<QLabel>(name)->text(); }
    QFrame* page(int p) { return control<QFrame>("frmOption" + std::to_string(p)); }

    // Members are initialised in the order of declaration: the application must exist before the
    // dialog, and so must the run, host and number input the dialog refers to. The dialog is last
    // and is therefore destroyed first.
    QApplication& qt = test::qtApp();
    test::FakeRun run;
    test::RecordingOptionHost host;
    QueuedNumbers numbers;
    FormOption dialog{run.app, host, numbers};
};

// Selects the items expected in the tab order; labels and pictures are not stops for the keyboard.
bool focusable(ItemKind kind) {
    return kind != ItemKind::Label && kind != ItemKind::Picture;
}

TEST_F(FormOptionTest, PagesAreBuiltFromTheTableAndLaidOverTheTabStrip) {
    run.app.settings.SaveDistance = false;  // the longer dated part of the file name
    run.app.settings.StartUpPath[0] = run.folder + "/" + std::string(60, 'x');
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "オプション");
    auto* tabs = control<QTabBar>("tabOption");
    ASSERT_EQ(tabs->count(), kOptionPageCount);
    EXPECT_EQ(tabs->tabText(0), " 　基本設定　 ");
    EXPECT_EQ(tabs->tabText(3), " 認識領域設定 ");
    // The tabs' data count from one while their indexes count from zero, so index 3 carries
    // "tab4".
    EXPECT_EQ(tabs->tabData(3).toString(), "tab4");
    const QRect strip(tabs->pos(), QSize(FormOption::kStripWidth, FormOption::kStripHeight));
    for (int p = 0; p < kOptionPageCount; ++p) {
        // The page lies inside the strip and leaves the tabs uncovered: 1 pixel free at the left,
        // 21 at the top, 3 - 1 = 2 at the right and 29 - 21 = 8 at the bottom.
        EXPECT_EQ(page(p)->geometry(),
                  QRect(strip.x() + 1, strip.y() + 21, strip.width() - 3, strip.height() - 29));
        EXPECT_EQ(page(p)->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(page(p)->isVisible(), p == 0);
    }
    tabs->setCurrentIndex(2);
    for (int p = 0; p < kOptionPageCount; ++p)
        EXPECT_EQ(page(p)->isVisible(), p == 2);
    EXPECT_EQ(dialog.model().page(), 2);

    // Every widget of the table, on its own page, with its text, inside the page and wide
    // enough for its text; each page is looked at while it shows.
    std::vector<QWidget*> tabOrder;
    for (int p = 0; p < kOptionPageCount; ++p) {
        tabs->setCurrentIndex(p);
        QApplication::processEvents();
        for (const OptionItem& item : optionItems()) {
            if (item.page != p)
                continue;
            SCOPED_TRACE(item.name);
            QWidget* w = control(item.name);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(page(p)->isAncestorOf(w));
            EXPECT_TRUE(w->isVisible());
            // A widget's own position is relative to its direct parent, which may be a frame
            // within the page, so it is mapped to the page before the bounds are compared.
            const QRect inPage(w->mapTo(page(p), QPoint(0, 0)), w->size());
            EXPECT_TRUE(page(p)->rect().contains(inPage))
                << inPage.x() << "," << inPage.y() << " " << inPage.width();
            const auto* b = qobject_cast<QAbstractButton*>(w);
            const auto* l = qobject_cast<QLabel*>(w);
            // Buttons and labels are the kinds whose text can be read here. For other widgets this
            // is empty, and the width check below then asks nothing of them.
            const QString shown = b ? b->text() : l ? l->text() : QString();
            if (!item.text.empty()) {
                EXPECT_EQ(shown, QString::fromStdString(item.text));
            }
            // A check box also has to fit its indicator, for which 16 pixels are added to the
            // text.
            EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(shown) +
                                      (item.kind == ItemKind::Check ? 16 : 0));
            EXPECT_EQ(w->toolTip(), QString::fromStdString(item.toolTip));
            if (focusable(item.kind) && p == 1)
                tabOrder.push_back(w);
        }
    }
    // The tab order follows the rows of the page.
    std::vector<QWidget*> chain;
    // The focus chain is a ring through all widgets of the window, other pages included. The walk
    // starts at the first expected widget, skips those not expected and stops when enough are
    // collected, leaving their relative order to compare.
    for (QWidget* w = tabOrder.front(); chain.size() < tabOrder.size(); w = w->nextInFocusChain())
        if (std::find(tabOrder.begin(), tabOrder.end(), w) != tabOrder.end())
            chain.push_back(w);
    EXPECT_EQ(chain, tabOrder);
}

TEST_F(FormOptionTest, TheRefreshShowsSettingsChangedElsewhere) {
    dialog.show();
    EXPECT_EQ(text("lblCaptureInterval"), "6");
    EXPECT_EQ(text("lblCapture_sy1"), "552");
    EXPECT_FALSE(control<QCheckBox>("chkMoneyScan")->isChecked());
    EXPECT_EQ(text("lblSaveCsv"), ".TXT");
    EXPECT_EQ(control<QLineEdit>("txtSaveFolder")->text().toStdString(), run.folder);

    // A gesture turns the money watch on meanwhile; the dialog becomes active again.
    run.app.settings.MoneyScan = true;
    run.app.settings.CaptureInterval = 30;
    run.app.settings.BeepBeep = 9;  // no option for it: none is chosen
    // Sending the event directly runs the refresh at once, without depending on the window system
    // to activate the dialog.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&dialog, &activate);
    EXPECT_EQ(text("lblCaptureInterval"), "30");
    EXPECT_TRUE(control<QCheckBox>("chkMoneyScan")->isChecked());
    // In an exclusive group Qt ignores an attempt to uncheck the chosen button, so showing none as
    // chosen takes more than unchecking them one by one.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(control<QAbstractButton>("optBeepBeep" + std::to_string(i))->isChecked());
}

TEST_F(FormOptionTest, ControlsChangeTheSettings) {
    dialog.show();
    dialog.activateWindow();  // focus changes are sent to the active window only
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Used in order: the click takes 1440, Enter gets the cancel value and must leave MoneyWait at
    // 1500, and Space takes 250.
    numbers.results = {1440, CancelValue, 250};
    QTest::mouseClick(control("lblCaptureInterval"), Qt::LeftButton);
    EXPECT_EQ(run.app.settings.CaptureInterval, 1440);
    EXPECT_EQ(text("lblCaptureInterval"), "1440");
    control("lblMoneyWait")->setFocus();  // Enter on a focused number opens the input too
    QTest::keyClick(control("lblMoneyWait"), Qt::Key_Return);
    EXPECT_EQ(run.app.settings.MoneyWait, 1500);
    QTest::keyClick(control("lblMoneyWait"), Qt::Key_Space);
    EXPECT_EQ(run.app.settings.MoneyWait, 250);
    // The second question appears twice, which shows that the cancelled input was really opened
    // and not skipped.
    EXPECT_EQ(numbers.asked, (std::vector<std::string>{
                                 "キャプチャー周期を入力してください 1-1440",
                                 "両を認識するときの待機時間(m秒)を入力してください 0-10000",
                                 "両を認識するときの待機時間(m秒)を入力してください 0-10000"}));

    control<QAbstractButton>("chkSaveCsv")->click();
    EXPECT_TRUE(run.app.settings.SaveCsv);
    EXPECT_EQ(text("lblSaveCsv"), ".CSV");
    control<QAbstractButton>("optSaveFormatJ7")->click();
    EXPECT_EQ(run.app.settings.SaveFormat, ".jpg70");
    EXPECT_FALSE(control<QAbstractButton>("optSaveFormatP")->isChecked());

    auto* file = control<QLineEdit>("txtSaveFile");
    file->setFocus();
    QTest::keyClicks(file, "2");
    EXPECT_EQ(run.app.settings.SaveFile, "給与明細");  // taken when the box loses the focus
    control("lblMoneyWait")->setFocus();
    EXPECT_EQ(run.app.settings.SaveFile, "給与明細2");

    host.calls.clear();
    control<QAbstractButton>("chkGraph")->click();
    // The dialog only passes the wish for a width of 600 to its host; narrowing further is left to
    // the main window. The buffer is dropped before the width changes.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"graph buffer dropped", "width 600"}));

    // Escape leaves the dialog as "戻 る" does.
    host.calls.clear();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"main window shown", "watch applied"}));
}

// Enter never presses a button here: in a text box it takes the text as leaving the box does,
// elsewhere it does nothing. "初期化" would otherwise be the dialog's default button.
TEST_F(FormOptionTest, EnterNeitherResetsNorWritesTheSettings) {
    // The file is written before the box is edited. From then on the settings in memory differ
    // from it, so any save triggered by Enter would change the bytes compared at the end.
    test::writeConfig(run.folder, run.app.settings);
    const std::string config = run.folder + "/" + kConfigFileName;
    const auto before = readFileBytes(config);
    ASSERT_TRUE(before);
    run.questions.queue(MsgAnswer::Yes);  // what a reset would be answered
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Qt makes push buttons in a dialog auto-default unless told otherwise, and Enter in another
    // widget would then press one of them.
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->autoDefault() || b->isDefault()) << b->objectName().toStdString();
    }
    auto* file = control<QLineEdit>("txtSaveFile");
    file->setFocus();
    QTest::keyClicks(file, "2");
    // The first Enter takes the text; the further ones must find nothing left to do and leave the
    // focus in the box.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(file, Qt::Key_Return);
    }
    EXPECT_EQ(run.app.settings.SaveFile, "給与明細2") << "Enter takes the text";
    EXPECT_TRUE(file->hasFocus());
    for (const char* name : {"chkAutoStart", "cmdSave", "cmdInit"}) {
        control(name)->setFocus();
        for (int i = 0; i < 6; ++i) {
            // Return and the keypad's Enter are different keys in Qt, so both are tried.
            QTest::keyClick(control(name), Qt::Key_Return);
            QTest::keyClick(control(name), Qt::Key_Enter, Qt::KeypadModifier);
        }
    }
    // No question means the reset never got as far as asking, and AutoStart still being on means
    // Enter did not toggle its check box.
    EXPECT_TRUE(run.questions.asked().empty());
    EXPECT_TRUE(run.app.settings.AutoStart);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(readFileBytes(config).value(), before.value());
}

TEST_F(FormOptionTest, ACommaTypedOrPastedIsRefusedAndTheSavedFileReadsBack) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* file = control<QLineEdit>("txtSaveFile");
    file->setFocus();
    // Puts the cursor at the end with nothing selected, so the typed characters are appended to
    // the existing name.
    file->end(false);
    QTest::keyClicks(file, "a,b");
    QApplication::clipboard()->setText(QStringLiteral("x,y"));
    QTest::keyClick(file, Qt::Key_V, Qt::ControlModifier);
    // Typing loses just the comma and keeps "a" and "b". The paste is refused as a whole, so
    // neither "x" nor "y" appears. Each refusal asks once, which makes two messages.
    EXPECT_EQ(file->text(), "給与明細ab");
    ASSERT_EQ(run.questions.asked().size(), 2u);
    EXPECT_EQ(run.questions.asked()[0].text, "「,」は使えません。");
    QTest::mouseClick(control("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(run.app.settings.SaveFile, "給与明細ab");
    const auto saved = readConfigQuiet(run.folder);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->SaveFile, "給与明細ab");
    // A second field is compared as well, to show that the edited name did not disturb the reading
    // of others.
    EXPECT_EQ(saved->TargetWindowName, kDefaultTargetWindowName);
    EXPECT_EQ(run.questions.asked().size(), 2u);
}

TEST_F(FormOptionTest, CtrlTabTurnsThePagesAndOnlyALeftClickOpensANumber) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* tabs = control<QTabBar>("tabOption");
    control("txtSaveFile")->setFocus();
    // The steps go once round the four pages, wrapping from 3 to 0, and then backwards from 0 to
    // 3. Qt reports Tab with Shift held as Key_Backtab.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                 {Qt::Key_Tab, Qt::ControlModifier, 2},
                 {Qt::Key_Tab, Qt::ControlModifier, 3},
                 {Qt::Key_Tab, Qt::ControlModifier, 0},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2}};
    for (const auto& step : steps) {
        // Turning a page hides the widget that had the focus, so the key goes to whichever widget
        // has it now.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(tabs->currentIndex(), step.page);
        EXPECT_EQ(dialog.model().page(), step.page);
        EXPECT_TRUE(page(step.page)->isVisible());
    }

    tabs->setCurrentIndex(0);
    numbers.results = {30, 40, 50};  // one for each click, should every click open it
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QTest::mouseClick(control("lblCaptureInterval"), button);
    }
    EXPECT_EQ(numbers.asked.size(), 1u);
    // 30 is the first queued number, so the left click, which comes last, was the one that used
    // it.
    EXPECT_EQ(run.app.settings.CaptureInterval, 30);
}

TEST_F(FormOptionTest, AreaPageTestsTheAreasAndOpensTheDigitLearning) {
    run.windows.setForeground(run.windows.addWindow(
        kDefaultTargetWindowName, GameScreen::render(Settings{}, {125, 5678, 1234567})));
    dialog.open();
    control<QTabBar>("tabOption")->setCurrentIndex(3);
    EXPECT_EQ(text("lblCaptureWait"), "10秒後にキャプチャ");
    const std::uint64_t start = run.clock.now();
    // click() returns after the announced ten seconds have passed on the fake clock, with the
    // pictures already in place.
    control<QAbstractButton>("cmdCapture")->click();
    EXPECT_GE(run.clock.now() - start, 10000u);
    EXPECT_EQ(control<QLabel>("picCapture0")->pixmap().size(), QSize(30, 9));
    EXPECT_EQ(control<QLabel>("picCapture2")->pixmap().size(), QSize(74, 11));
    EXPECT_TRUE(run.logged("Pattern Capture and Save ･･･ End "));

    bool shown = false;
    // The click below does not return until the window it opens is closed. This timer is queued
    // first and fires in that window's own event loop, where it notes the window and closes it.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "FormDigitLearning" && w->isVisible()) {
                shown = true;
                w->close();
            }
        }
    });
    control<QAbstractButton>("cmdLearnDigits")->click();
    EXPECT_TRUE(shown);
}

// The top-level window of that name once it shows; nullptr when none does.
QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QString::fromUtf8(name) && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

TEST_F(FormOptionTest, ThePickersRectanglesReachTheFieldsAndItsLearningOpensTheDigitLearning) {
    Settings drawn;
    // These areas differ from the ones in the run's settings, so the values expected below can
    // come only from detection in the picture.
    drawn.CaptureArea = {{{400, 100, 30, 9}, {120, 500, 38, 11}, {600, 300, 74, 11}}};
    run.windows.addWindow(kDefaultTargetWindowName,
                          GameScreen::render(drawn, {125, 5678, 1234567}, 800, 600));
    dialog.open();
    control<QTabBar>("tabOption")->setCurrentIndex(3);

    bool picked = false;
    QTimer::singleShot(0, [&] {
        QWidget* picker = shownWindow("FormAreaPicker");
        // An ASSERT inside a lambda leaves just the lambda, not the test. That is why picked is
        // set at its end and asserted after the click.
        ASSERT_TRUE(picker);
        picker->findChild<QLineEdit*>(QStringLiteral("txtPickerValues"))
            ->setText(QStringLiteral("125 56.78% 1234567"));
        picker->findChild<QPushButton*>(QStringLiteral("cmdPickerDetect"))->click();
        picker->findChild<QPushButton*>(QStringLiteral("cmdPickerOk"))->click();
        picked = true;
    });
    control<QAbstractButton>("cmdPickAreas")->click();
    ASSERT_TRUE(picked);
    EXPECT_EQ(text("lblCapture_sx0"), "400");
    EXPECT_EQ(text("lblCapture_ex2"), "45");
    // The detected area is measured from the picture, not copied from the drawing: the second
    // keeps its corner at 120, 500 but is 32 wide instead of 38, and the third's field reads 45
    // against 74 drawn.
    EXPECT_EQ(run.app.settings.CaptureArea[1], (CaptureRect{120, 500, 32, 11}));

    bool learning = false;
    QTimer::singleShot(0, [&] {
        QWidget* picker = shownWindow("FormAreaPicker");
        ASSERT_TRUE(picker);
        // A timer within a timer: the picker's button opens the digit window and waits for it, so
        // the code that closes that window must be queued before the button is clicked.
        QTimer::singleShot(0, [&] {
            QWidget* digits = shownWindow("FormDigitLearning");
            learning = digits != nullptr;
            if (digits) {
                digits->close();
            }
        });
        picker->findChild<QPushButton*>(QStringLiteral("cmdPickerLearn"))->click();
    });
    control<QAbstractButton>("cmdPickAreas")->click();
    EXPECT_TRUE(learning);
}

}  // namespace
}  // namespace mv
