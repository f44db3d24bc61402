/*
 * Drives the area picker as a user would: widgets are found by object name and sent clicks, keys
 * and wheel events, then the labels, the model and the settings are checked. The fixture puts a
 * rendered game window on the fake desktop before a test builds the picker on run.app. Changes
 * stay in the picker until OK writes them to the settings; a cancel drops them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "QtApp.h"
#include "platform/fake/GameScreen.h"
#include "support/UiFixture.h"
#include "ui/FormAreaPicker.h"

namespace mv {
namespace {

class FormAreaPickerTest : public ::testing::Test {
  protected:
    FormAreaPickerTest() {
        // Qt allows no widget before the application object exists, so this comes ahead of the
        // picker.
        test::qtApp();
        Settings drawn;
        // Only the picture uses these places. run.app.settings keeps its default areas, so the
        // picker first reads where no level is drawn and the detection has something to find.
        drawn.CaptureArea = {{{400, 100, 30, 9}, {120, 500, 38, 11}, {600, 300, 74, 11}}};
        game = run.windows.addWindow(kDefaultTargetWindowName,
                                     GameScreen::render(drawn, {125, 5678, 1234567}, 800, 600));
    }

    static QString text(QWidget& dialog, const char* name) {
        return dialog.findChild<QLabel*>(QString::fromUtf8(name))->text();
    }
    static void click(QWidget& dialog, const char* name) {
        dialog.findChild<QPushButton*>(QString::fromUtf8(name))->click();
    }
    // delta counts eighths of a degree, 120 being one notch of a common wheel. sendEvent()
    // delivers at once, so the zoom can be checked right after the call.
    static void ctrlWheel(QWidget* canvas, int delta) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
    }

    test::FakeRun run;
    WindowHandle game;
};

TEST_F(FormAreaPickerTest, PlacesTheAreasFromTheTypedValuesAndDrawsThemOverTheCopy) {
    FormAreaPicker picker(run.app);
    QWidget* canvas = picker.findChild<QWidget*>(QStringLiteral("picPicker"));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->size(), QSize(800, 600));
    EXPECT_TRUE(text(picker, "lblPickerReading0").startsWith(QStringLiteral("認識失敗")));

    // The values the fixture rendered, where 5678 stands for 56.78 % in hundredths. The grouping
    // commas are accepted, though the reading comes back as 1234567.
    picker.findChild<QLineEdit*>(QStringLiteral("txtPickerValues"))
        ->setText(QStringLiteral("125 56.78% 1,234,567"));
    click(picker, "cmdPickerDetect");
    EXPECT_EQ(text(picker, "lblPickerReading0"), QStringLiteral("125  (400, 100, 30, 9)"));
    EXPECT_TRUE(text(picker, "lblPickerReading2").startsWith(QStringLiteral("1234567")));
    EXPECT_TRUE(text(picker, "lblPickerMessage").startsWith(QStringLiteral("Lv: 見つかりました")));
    // The pattern is shown four times enlarged: 30 x 9 becomes 120 x 36.
    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("picPickerPattern0"))->pixmap().size(),
              QSize(30 * 4, 9 * 4));

    // The level's rectangle is drawn just outside its pixels, in its colour; the copy inside.
    const QImage drawn = canvas->grab().toImage();
    // x 399 is one pixel left of the area's edge at 400, and y 104 lies within its rows 100 to
    // 108, so this point is on the frame's left side.
    EXPECT_EQ(QColor(drawn.pixel(399, 104)), QColor(255, 64, 64));
    EXPECT_EQ(drawn.pixel(403, 107), QColor(255, 255, 255).rgb());  // the "1"'s stem

    click(picker, "cmdPickerOk");
    EXPECT_EQ(picker.result(), FormAreaPicker::Accepted);
    EXPECT_EQ(run.app.settings.CaptureArea[0], (CaptureRect{400, 100, 30, 9}));
}

TEST_F(FormAreaPickerTest, MouseWheelAndKeysDriveTheModel) {
    FormAreaPicker picker(run.app);
    QWidget* canvas = picker.findChild<QWidget*>(QStringLiteral("picPicker"));
    // Level at 53, 4, 30 x 9: taken in its middle and dragged.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(60, 8));
    // From (60, 8) to (70, 20) is 10 right and 12 down, which takes the corner from 53, 4 to 63,
    // 16.
    QTest::mouseMove(canvas, QPoint(70, 20));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(70, 20));
    EXPECT_EQ(picker.model().rect(0), (CaptureRect{63, 16, 30, 9}));
    EXPECT_EQ(picker.model().selected(), 0);

    QTest::keyClick(canvas, Qt::Key_Right);
    // With Shift the arrow resizes instead of moving: the height goes from 9 to 10 and the top
    // stays at 16.
    QTest::keyClick(canvas, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(picker.model().rect(0), (CaptureRect{64, 16, 30, 10}));

    ctrlWheel(canvas, 120);
    EXPECT_EQ(picker.model().zoom(), 2);
    EXPECT_EQ(canvas->size(), QSize(1600, 1200));
    QTest::keyClick(canvas, Qt::Key_Plus);
    EXPECT_EQ(picker.model().zoom(), 3);
    QTest::keyClick(canvas, Qt::Key_Minus);
    ctrlWheel(canvas, -120);
    EXPECT_EQ(picker.model().zoom(), 1);
    EXPECT_TRUE(text(picker, "lblPickerZoom").startsWith(QStringLiteral("拡大 1倍")));

    click(picker, "cmdPickerCancel");
    EXPECT_EQ(picker.result(), FormAreaPicker::Cancelled);
    // The drag and the keys changed only the picker's model, so the settings still equal the
    // defaults.
    EXPECT_EQ(run.app.settings.CaptureArea, Settings{}.CaptureArea);
}

TEST_F(FormAreaPickerTest, SaysSoWhenTheGameWindowIsMissing) {
    // Closed before the picker is built, because the message is expected without any further
    // click.
    run.windows.close(game);
    FormAreaPicker picker(run.app);
    EXPECT_EQ(text(picker, "lblPickerMessage"), QStringLiteral("KARVU Client 2.0が見つかりません"));
    EXPECT_TRUE(picker.findChild<QPushButton*>(QStringLiteral("cmdPickerLearn"))->isHidden());
}

}  // namespace
}  // namespace mv
