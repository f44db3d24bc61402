/*
 * Checks the message popup, which sizes itself to its text and protests when the user tries to
 * close it, and the version dialog, whose link needs two clicks. Messages go through
 * ShowPopupMessage(), which reaches the popup by the port set in the fixture. A protest runs on
 * the fake clock, so callbacks placed on that clock see the popup in the middle of it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "QtApp.h"
#include "support/UiFixture.h"
#include "run/Popup.h"
#include "ui/FormPopup.h"
#include "ui/FormVersion.h"

namespace mv {
namespace {

class FormPopupTest : public ::testing::Test {
  protected:
    FormPopupTest() { run.app.ports.popup = &popup; }
    std::string shownText() const { return popup.label()->text().toStdString(); }
    // Uses whole-pixel division, so an odd remainder puts the label half a pixel to the left or
    // up.
    QPoint expectedCentre() const {
        const QLabel* l = popup.label();
        return {(popup.width() - l->width()) / 2, (popup.height() - l->height()) / 2};
    }

    QApplication& qt = test::qtApp();
    test::FakeRun run;
    FormPopup popup{run.app};
};

TEST_F(FormPopupTest, CentresAMessageThatFitsAndGrowsForOneThatDoesNot) {
    EXPECT_EQ(popup.outerSize(), FormPopup::kDesignSize);
    ShowPopupMessage(run.app, "短い", "エラー", 14);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.windowTitle().toStdString(), "エラー");
    EXPECT_EQ(popup.label()->pos(), expectedCentre());
    EXPECT_EQ(popup.outerSize(), FormPopup::kDesignSize);

    const std::string wide(80, 'W');
    ShowPopupMessage(run.app, wide, "エラー", 14);
    EXPECT_GT(popup.width(), FormPopup::kDesignSize.width);
    EXPECT_GE(popup.width(), popup.label()->width());
    // The window has grown to the label's width, so centring leaves no margin.
    EXPECT_EQ(popup.label()->pos().x(), 0);
    const int grown = popup.width();

    // A shorter message later keeps the grown size, until a start of logging resets it.
    ShowPopupMessage(run.app, "短い", "", 14);
    EXPECT_EQ(popup.windowTitle().toStdString(), "メッセージ ");
    EXPECT_EQ(popup.width(), grown);
    EXPECT_EQ(popup.label()->pos(), expectedCentre());
    popup.resetSize();
    // The reset goes to the logging size, a constant separate from the design size the popup
    // starts with.
    EXPECT_EQ(popup.outerSize(), FormPopup::kLoggingSize);
}

TEST_F(FormPopupTest, AppearsCentredOnItsOwner) {
    QWidget owner;
    owner.setGeometry(100, 120, 600, 400);
    owner.show();
    popup.setOwner(&owner);
    ShowPopupMessage(run.app, "KARVU Client 2.0が起動していません", "エラー", 14);
    const QPoint d = popup.frameGeometry().center() - owner.frameGeometry().center();
    // manhattanLength() adds the horizontal and vertical distances, so rounding by one pixel in
    // each direction still passes.
    EXPECT_LE(d.manhattanLength(), 2) << d.x() << "," << d.y();
}

TEST_F(FormPopupTest, UserCloseIsRefusedWithAProtestThenTheMessageReturns) {
    ShowPopupMessage(run.app, "KARVU Client 2.0が起動していません", "エラー", 14);
    std::string during;
    // closeRequest() returns when the protest is over and the message is back. The callback reads
    // the label 500 ms into it, the one moment at which the protest text can be seen.
    run.clock.after(500, [&] { during = shownText(); });
    EXPECT_FALSE(popup.closeRequest(true));
    EXPECT_EQ(during, "閉じないでください。");
    EXPECT_EQ(shownText(), "KARVU Client 2.0が起動していません");
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.CloseAttempts(), 1);

    // Hiding and showing again keeps the count: the list goes on.
    HidePopupMessage(run.app);
    ShowPopupMessage(run.app, "KARVU Client 2.0が起動していません", "エラー", 14);
    run.clock.after(500, [&] { during = shownText(); });
    EXPECT_FALSE(popup.closeRequest(true));
    // The second attempt shows a different protest, so the count kept across hiding selects the
    // text.
    EXPECT_EQ(during, "KARVU Client 2.0を起動すれば勝手に閉じますよ");
}

TEST_F(FormPopupTest, ProgramsOwnCloseGoesThroughWithoutProtest) {
    ShowPopupMessage(run.app, "x", "エラー", 14);
    // With Closing set, the same request that was refused before is accepted and not counted as an
    // attempt.
    run.app.Closing = true;
    EXPECT_TRUE(popup.closeRequest(true));
    EXPECT_TRUE(popup.close());
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.CloseAttempts(), 0);
}

TEST(FormVersionTest, SecondClickOnTheLinkOpensTheSite) {
    test::qtApp();
    std::vector<std::string> opened;
    FormVersion dialog("Ver.2.20", [&](const std::string& url) { opened.push_back(url); });
    EXPECT_EQ(dialog.windowTitle().toStdString(), "バージョン情報");
    EXPECT_EQ(dialog.size(), QSize(394, 104));
    EXPECT_EQ(dialog.findChild<QLabel*>("lblVer")->text().toStdString(), "Ver.2.20");
    EXPECT_EQ(dialog.findChild<QLabel*>("lblName")->text().toStdString(), "Mirvalto  for  KARVU");

    QLabel* link = dialog.homePage();
    auto click = [](QLabel* l) { QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(2, 2)); };
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // The move event is sent straight to the label, so the hand cursor does not depend on the real
    // pointer.
    QApplication::sendEvent(link, &move);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    click(link);
    EXPECT_TRUE(dialog.link().armed());
    EXPECT_TRUE(opened.empty());
    // The first click arms the link; the second opens the address and disarms it. The third merely
    // arms it again, so the number opened stays at one.
    click(link);
    EXPECT_FALSE(dialog.link().armed());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
    click(link);
    EXPECT_EQ(opened.size(), 1u);

    // A new dialog starts disarmed.
    FormVersion next("Ver.2.20", [&](const std::string& url) { opened.push_back(url); });
    click(next.homePage());
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace mv
