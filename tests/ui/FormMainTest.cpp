/*
 * Exercises the main window against a fake run: its layout, resizing, menus, debug strip, options
 * dialog, help items, closing and the texts it copies from its models. The window is built on
 * first use, so a test puts settings and fake game windows in place first and asks for the window
 * afterwards. Widgets are then found by object name, and actions are triggered as a user would
 * trigger them. Time, target windows, message boxes and opened documents come from the fake run,
 * which also lets the tests read back what was logged or asked. Minutes of logging pass on its
 * clock without real waiting.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <fstream>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "QtApp.h"
#include "support/UiFixture.h"
#include "run/Popup.h"
#include "ui/FormMain.h"
#include "ui/FormOption.h"
#include "ui/FormPopup.h"
#include "forms/MainLayout.h"
#include "platform/fake/GameScreen.h"

namespace mv {
namespace {

class FormMainTest : public ::testing::Test {
  protected:
    // Qt needs an application object before the first widget exists, so it is obtained here, ahead
    // of any call to window(). AutoStart goes off before load() runs because the menu tests expect
    // a window that is idle at first.
    FormMainTest() {
        test::qtApp();
        run.app.settings.AutoStart = false;
    }
    // Builds the popup and the window on the first call and returns the same window afterwards.
    // Settings that load() should see must therefore be changed before a test first calls this,
    // directly or through geometryOf() or dragTo().
    FormMain& window() {
        if (!m_window) {
            // The order matters: the window's constructor takes the popup by reference, the popup
            // can be given its owner once the window exists, and load() comes last, when both are
            // connected and the popup is registered as a port.
            m_popup = std::make_unique<FormPopup>(run.app);
            run.app.ports.popup = m_popup.get();
            m_window = std::make_unique<FormMain>(run.app, *m_popup, [] {});
            m_popup->setOwner(m_window.get());
            m_window->controller().load();
        }
        return *m_window;
    }
    // Resizes the client area as a user's drag would.
    void dragTo(int clientW, int clientH) {
        FormMain& w = window();
        // resize() takes the whole widget, menu bar included, so the height outside the client
        // area is added to the wanted client height. With 46 pixels outside it, a client height of
        // 250 becomes a resize to 296.
        w.resize(clientW, w.height() - w.clientHeight() + clientH);
        // Delivers the pending events, so the window has applied its size limits before the caller
        // reads any geometry.
        QApplication::processEvents();
    }
    QRect geometryOf(const char* name) { return window().control(name)->geometry(); }

    // Valid once window() has run; before that m_popup is still null.
    FormPopup& popup() { return *m_popup; }

    test::FakeRun run;

  private:
    std::unique_ptr<FormPopup> m_popup;
    // Declared after m_popup and run, so it is destroyed before both. The window was constructed
    // with references to them and must not outlive them.
    std::unique_ptr<FormMain> m_window;
};

TEST_F(FormMainTest, OpensAtItsDesignSizeWithTheTableLayout) {
    FormMain& w = window();
    EXPECT_EQ(w.clientWidth(), 897);
    EXPECT_EQ(w.clientHeight(), 392 - 46);
    EXPECT_EQ(geometryOf("Frame1"), QRect(8, 4, 465, 85));
    EXPECT_EQ(geometryOf("cmdTempStop"), QRect(8, 96, 73, 33));
    EXPECT_EQ(geometryOf("picCapture2"), QRect(328, 112, 145, 20));
    EXPECT_EQ(geometryOf("lblLog_t"), QRect(11, 136, 438, 13));
    // The status line takes its row from the bottom of the log box.
    EXPECT_EQ(geometryOf("txtLog"), QRect(8, 152, 465, 346 - 152 - 8 - 18));
    // The log box is 346 - 152 - 8 - 18 = 168 pixels high and ends at 320. The status line starts
    // at 322, so the 18 pixels are its own 16 and a gap of 2, with 8 left free below it.
    EXPECT_EQ(geometryOf("lblStatusLine"), QRect(8, 346 - 8 - 16, 465, 16));
    EXPECT_EQ(geometryOf("frmGraph"), QRect(480, 2, 897 - 492, 346 - 6));
    EXPECT_EQ(geometryOf("lblStartMoney").x(), 350);
    EXPECT_EQ(geometryOf("lblStartMoney").width(), 84);
    EXPECT_EQ(static_cast<QLabel*>(w.control("lblLog_t"))->text().toStdString(),
              " 月日 時刻    Lv    獲得Exp         獲得両   経過    Exp時給      両時給 ");
    EXPECT_FALSE(w.control("frmDebug")->isVisible());
    EXPECT_FALSE(w.control("picCapture0")->isVisible());
}

TEST_F(FormMainTest, LogColumnsFitTheHeaderInTheFixedPitchFont) {
    // 73 half-width columns under the 438-pixel header, a full-width character two of them.
    QFontMetrics m(window().control("txtLog")->font());
    EXPECT_EQ(m.horizontalAdvance(QString(73, QLatin1Char('0'))), 438);
    // 438 pixels over 73 columns make 6 pixels a digit, so these two characters must take 24, as
    // four digits do. With any other ratio the log's columns would drift away from the header
    // above them.
    EXPECT_EQ(m.horizontalAdvance(QStringLiteral("獲得")),
              4 * m.horizontalAdvance(QLatin1Char('0')));
}

TEST_F(FormMainTest, PanelValuesFitTheirColumns) {
    const std::pair<const char*, const char*> widest[] = {
        {"lblStartTime", "2026/12/22 14:37:00"},
        {"lblElapseTime", "10日 23時 59分間"},
        {"lblEndLv", "125"},
        {"lblEndExp", "99.99 ％"},
        {"lblEndMoney", "12345678901234"},
    };
    // The layout has already fixed the width of the labels, while sizeHint() follows the text just
    // set. A font or layout change that would cut off one of these long values fails here under
    // the label's name.
    for (const auto& [name, text] : widest) {
        auto* label = static_cast<QLabel*>(window().control(name));
        label->setText(QString::fromUtf8(text));
        EXPECT_LE(label->sizeHint().width(), label->width()) << name;
    }
}

TEST_F(FormMainTest, ResizeSnapsToItsLimits) {
    struct Case {
        bool graph;
        int w, h;          // dragged to
        int wantW, wantH;  // client after the resize step
    };
    const Case cases[] = {
        {true, 900, 250, 900, 300},  // too low: back to 300
        {true, 600, 400, 710, 400},  // too narrow for the graph
        {true, 1000, 500, 1000, 500},
        {false, 900, 400, 488, 400},  // without the graph the width is fixed
        {false, 300, 200, 488, 300},
    };
    // One window serves all the cases, so a case starts from the size the previous one left
    // behind. The setting is written before the drag because the resize step chooses its width
    // rule by it: at least 710 with the graph, exactly 488 without.
    for (const Case& c : cases) {
        run.app.settings.Graph = c.graph;
        dragTo(c.w, c.h);
        EXPECT_EQ(window().clientWidth(), c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(window().clientHeight(), c.wantH) << c.w << "x" << c.h;
        QWidget* graph = window().control("frmGraph");
        EXPECT_EQ(graph->isVisible(), c.graph);
        if (c.graph) {
            // The graph frame absorbs the change in size. At the narrowest, 710 by 400, it is 710
            // - 492 = 218 wide and 400 - 6 = 394 high.
            EXPECT_EQ(graph->geometry(), QRect(480, 2, c.wantW - 492, c.wantH - 6));
        }
        // The status line keeps its row under the log box at every size.
        EXPECT_EQ(geometryOf("txtLog").height(), c.wantH - 152 - 8 - 18);
        // QRect::bottom() is the last row inside the rectangle, hence the 1 added to get the edge
        // below it.
        EXPECT_EQ(geometryOf("lblStatusLine").bottom() + 1, c.wantH - 8);
    }
}

TEST_F(FormMainTest, DebugModeShowsTheStripAndShortensTheLog) {
    FormMain& w = window();
    const int h = w.clientHeight();
    const int plain = geometryOf("txtLog").height();
    w.DebugItemDisplay(true);
    // A child counts as visible only while its ancestors are showing too, so this also relies on
    // window() having left the main window on screen.
    EXPECT_TRUE(w.control("frmDebug")->isVisible());
    EXPECT_TRUE(w.control("picCapture1")->isVisible());
    // With a client height of 346 the strip runs from 301 to 338. The log box gives up its 37
    // pixels and a gap of 8, going from 168 to 123, and must get exactly that back when the strip
    // is hidden.
    EXPECT_EQ(geometryOf("frmDebug"), QRect(8, h - 37 - 8, 465, 37));
    EXPECT_EQ(geometryOf("txtLog").height(), plain - 37 - 8);
    w.DebugItemDisplay(false);
    EXPECT_FALSE(w.control("frmDebug")->isVisible());
    EXPECT_EQ(geometryOf("txtLog").height(), plain);
}

TEST_F(FormMainTest, PreviewsTakeTheSizeOfTheirPictureAndClearWithoutOne) {
    run.app.DebugMode = true;
    // The game picture is in the foreground before the capture runs. Its three values are the
    // level, the experience in hundredths of a percent (5678 is 56.78 %) and the money.
    run.windows.setForeground(run.windows.addWindow(
        kDefaultTargetWindowName, GameScreen::render(Settings{}, {125, 5678, 1234567})));
    FormMain& w = window();
    w.DebugItemDisplay(true);
    w.controller().measurement().CaptureImage();
    auto* level = static_cast<QLabel*>(w.control("picCapture0"));
    // The box keeps its corner at 96, 112 and shrinks to the 30 by 9 pixels of the captured
    // picture.
    EXPECT_EQ(level->geometry(), QRect(96, 112, 30, 9));
    EXPECT_EQ(level->pixmap().size(), QSize(30, 9));
    EXPECT_EQ(geometryOf("picCapture1"), QRect(200, 112, 38, 11));
    // No money read yet: the money box is still empty at its own size.
    EXPECT_TRUE(static_cast<QLabel*>(w.control("picCapture2"))->pixmap().isNull());
    EXPECT_EQ(geometryOf("picCapture2"), QRect(328, 112, 145, 20));

    // An empty picture has to undo the size as well as the content: the box goes from 30 by 9 back
    // to 97 by 20.
    w.showPreview(0, Picture());
    EXPECT_TRUE(level->pixmap().isNull());
    EXPECT_EQ(level->geometry(), QRect(96, 112, 97, 20));
}

TEST_F(FormMainTest, DebugStripButtonsRunTheTestCommands) {
    FormMain& w = window();
    auto* recognize = static_cast<QPushButton*>(w.control("cmdRecognize"));
    auto* capture = static_cast<QPushButton*>(w.control("cmdCapture"));
    EXPECT_TRUE(recognize->isEnabled());
    EXPECT_TRUE(capture->isEnabled());
    run.app.settings.Lag = 2;
    recognize->click();
    EXPECT_TRUE(run.logged("Click : Test Recognize "));
    EXPECT_EQ(static_cast<QLabel*>(w.control("lblElapse"))->text().toStdString(),
              w.controller().debugStrip().lblElapse);
    EXPECT_TRUE(recognize->isEnabled());
    bool disabledMeanwhile = false;
    // click() returns after the whole command has finished, when the buttons are enabled again. To
    // see them disabled, this callback looks from inside the command, 5000 ms on, while the
    // command lets the fake clock run. The flag starts false, so the test also fails if the clock
    // never gets that far.
    run.clock.after(5000,
                    [&] { disabledMeanwhile = !capture->isEnabled() && !recognize->isEnabled(); });
    capture->click();
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(capture->isEnabled());
    EXPECT_TRUE(run.logged("Single Capture ･･･ End "));
}

TEST_F(FormMainTest, MenuBarHoldsEveryCommandInOrder) {
    QStringList top;
    for (QAction* a : window().menuBar()->actions()) {
        top << a->text();
    }
    EXPECT_EQ(top.join(u'|').toStdString(), "ファイル|設定|開始|停止|ツール|ヘルプ");
    // Joins the texts of a menu into one string, so a single comparison covers wording, order and
    // number. A separator has an empty text and would appear as two bars in a row.
    auto items = [this](const char* menu) {
        QStringList texts;
        for (QAction* a : window().findChild<QMenu*>(QString::fromLatin1(menu))->actions()) {
            texts << a->text();
        }
        return texts.join(u'|').toStdString();
    };
    EXPECT_EQ(items("menuFile"), "パターン保存|終了");
    EXPECT_EQ(items("menuTool"),
              "らんだまーオンリーONE|らんだまーステキなサムシング|記録を見る|プリントスクリーン");
    EXPECT_EQ(items("menuHelp"),
              "クイックリファレンス|使用方法|よんで！|実行環境調査|バージョン情報...");
}

TEST_F(FormMainTest, MenusAndButtonFollowIdleLoggingAndSuspended) {
    FormMain& w = window();
    // This local hides the fixture's run for the rest of the test.
    QAction* run = w.menuAction("menuRun");
    QAction* stop = w.menuAction("menuStop");
    auto* button = static_cast<QPushButton*>(w.control("cmdTempStop"));
    EXPECT_TRUE(run->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_EQ(run->text().toStdString(), "開始");

    run->trigger();
    EXPECT_FALSE(run->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_EQ(run->text().toStdString(), "ロギング");

    button->click();
    // Suspending is a state of its own: the button turns red and the capture timer is off, yet
    // logging has not been stopped, and the stop action is still there to be triggered.
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(255, 0, 0));
    EXPECT_FALSE(w.controller().captureTimer().enabled());

    // Stopping while suspended must bring back the idle menus and also take the red off the
    // button, or the next start would look suspended from the outset.
    stop->trigger();
    EXPECT_TRUE(run->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_EQ(run->text().toStdString(), "開始");
    EXPECT_NE(button->palette().color(QPalette::Button), QColor(255, 0, 0));
}

// "設定" opens the one options dialog, whose check boxes act on this window.
TEST_F(FormMainTest, OptionsOpenOnceAndActOnTheWindow) {
    FormMain& w = window();
    w.show();
    w.menuAction("menuOption")->trigger();
    FormOption* options = w.options();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    EXPECT_TRUE(run.logged("Click : Option "));
    options->hide();
    w.menuAction("menuOption")->trigger();
    // The same pointer as before: hiding the dialog does not discard it, and the menu shows the
    // existing one again.
    EXPECT_EQ(w.options(), options);
    EXPECT_TRUE(options->isVisible());

    // A sample in the buffer; a new one is empty.
    const auto newestRate = [&w] {
        // Dereferences the graph buffer, so it may be called only while the graph is on; with it
        // off, graphBuffer() is null.
        return w.controller().graphBuffer()->Value(0).value()->RateE();
    };
    w.controller().graphBuffer()->AddGraphData(Fixed::fromInt(5), Fixed::fromInt(7), 10, 20);
    ASSERT_EQ(newestRate(), Fixed::fromInt(5));
    auto* graph = options->findChild<QCheckBox*>("chkGraph");
    // Switching the graph off drops the buffer with its samples, and switching it on creates an
    // empty one. The rate of 5 added above must therefore read as zero afterwards instead of
    // coming back.
    graph->click();
    QApplication::processEvents();
    EXPECT_EQ(w.controller().graphBuffer(), nullptr);
    EXPECT_EQ(w.width(), 488);  // 600, then the resize step's width without the graph
    graph->click();
    QApplication::processEvents();
    ASSERT_NE(w.controller().graphBuffer(), nullptr);
    EXPECT_EQ(newestRate(), Fixed());
    // 800 is above the 710 the graph needs, so the resize step leaves this width alone, unlike the
    // 600 before it.
    EXPECT_EQ(w.width(), 800);
    EXPECT_TRUE(w.control("frmGraph")->isVisible());

    options->findChild<QCheckBox*>("chkDebug")->click();
    EXPECT_TRUE(run.app.DebugMode);
    EXPECT_TRUE(w.control("frmDebug")->isVisible());
    EXPECT_TRUE(run.logged("Change DebugMode ･･･ End "));
}

TEST_F(FormMainTest, HelpItemsOpenTheirDocumentsFromTheProgramFolder) {
    FormMain& w = window();
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before the menu action looks for it.
    std::ofstream(run.folder + "/ReadMeK.txt") << "x";
    w.menuAction("menuReadMe")->trigger();
    ASSERT_EQ(run.shell.calls().size(), 1u);
    EXPECT_EQ(run.shell.calls()[0].target, run.folder + "/ReadMeK.txt");
    EXPECT_TRUE(run.logged("Click : Show Read Me "));

    // A document that is missing is named in the box, and nothing is opened.
    w.menuAction("menuQuick")->trigger();
    EXPECT_EQ(run.shell.calls().size(), 1u);
    ASSERT_EQ(run.questions.asked().size(), 1u);
    EXPECT_EQ(run.questions.asked()[0].text, "とりあえず始めよう.htmlファイルが見つかりません。");
    EXPECT_TRUE(run.logged("Click : Show Quick Reference "));
}

TEST_F(FormMainTest, OnlyAClickOnTheBackgroundRefreshesTheWindow) {
    FormMain& w = window();
    const char* kRefresh = "Click : Window Refresh ";
    // Qt hands a mouse event that a child ignores on to its parent, so clicks on labels and frames
    // could reach the background by that route. They are tried first because the log keeps its
    // lines: after one refresh, the check for its absence could no longer hold.
    for (const char* name : {"lblCapture_t0", "lblLog_t", "Frame1", "lblStartTime"}) {
        QTest::mouseClick(w.control(name), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(run.logged(kRefresh)) << name;
    }
    // This point is below Frame1, which ends at y = 89, and above the picture boxes, which start
    // at 112.
    QTest::mouseClick(w.control("client"), Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_TRUE(run.logged(kRefresh));
}

TEST_F(FormMainTest, EndClosesTheShownPopupWithoutAProtestAndHidesTheWindow) {
    FormMain& w = window();
    w.show();
    ShowPopupMessage(run.app, "KARVU Client 2.0が起動していません", "エラー", 14);
    ASSERT_TRUE(popup().isVisible());
    const std::uint64_t before = run.clock.now();
    w.menuAction("menuEnd")->trigger();
    EXPECT_FALSE(popup().isVisible());
    // A refused close would raise this count and swap the label's text for a while. As the text
    // returns afterwards, the label alone proves little; the count and the elapsed time settle it.
    EXPECT_EQ(popup().CloseAttempts(), 0);
    EXPECT_EQ(popup().label()->text().toStdString(), "KARVU Client 2.0が起動していません");
    EXPECT_FALSE(w.isVisible());
    // Only the final unload's half second passed: no protest was played.
    EXPECT_LT(run.clock.now() - before, 1000u);
}

TEST_F(FormMainTest, ResultFrameMirrorsThePanelModel) {
    FormMain& w = window();
    ResultPanel& p = w.controller().measurement().panel();
    const std::pair<const char*, std::string*> fields[] = {
        {"lblStartTime", &p.StartTime},   {"lblStartLv", &p.StartLv},
        {"lblStartExp", &p.StartExp},     {"lblStartMoney", &p.StartMoney},
        {"lblEndTime", &p.EndTime},       {"lblEndLv", &p.EndLv},
        {"lblEndExp", &p.EndExp},         {"lblEndMoney", &p.EndMoney},
        {"lblElapseTime", &p.ElapseTime}, {"lblElapseLv", &p.ElapseLv},
        {"lblElapseExp", &p.ElapseExp},   {"lblElapseMoney", &p.ElapseMoney},
    };
    // Every field gets a text of its own, made from its label's name, so two labels connected to
    // each other's fields would be noticed.
    for (const auto& [name, field] : fields) {
        *field = std::string("v-") + name;
    }
    w.controller().repaintResultFrame();
    for (const auto& [name, field] : fields) {
        EXPECT_EQ(static_cast<QLabel*>(w.control(name))->text().toStdString(), *field);
    }
}

TEST_F(FormMainTest, WithoutTheStatusLineTheLogBoxKeepsItsRow) {
    // Has to come before the first window() call, as the layout is checked straight after loading.
    // The log box then has 186 pixels, 18 more than with the status line.
    run.app.extended.StatusLine = false;
    FormMain& w = window();
    EXPECT_EQ(geometryOf("txtLog"), QRect(8, 152, 465, 346 - 152 - 8));
    EXPECT_FALSE(w.control("lblStatusLine")->isVisible());
    w.DebugItemDisplay(true);
    EXPECT_EQ(geometryOf("txtLog").height(), 346 - 152 - 37 - 16);
}

TEST_F(FormMainTest, StatusLineShowsTheRecentRatesWhileLogging) {
    run.app.settings.StartDelay = 0;
    run.app.settings.MoneyScan = true;
    const WindowHandle game = run.windows.addWindow(run.app.settings.TargetWindowName, {});
    run.windows.setForeground(game);
    auto show = [this, game](long long exp) {
        run.windows.setClient(game, GameScreen::render(run.app.settings, {125, exp, 0}));
    };
    show(3400);
    FormMain& w = window();
    w.DebugItemDisplay(true);
    auto* status = static_cast<QLabel*>(w.control("lblStatusLine"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(geometryOf("txtLog").height(), 346 - 152 - 37 - 16 - 18);
    EXPECT_EQ(geometryOf("lblStatusLine").bottom() + 1, geometryOf("frmDebug").top() - 8);

    EXPECT_EQ(status->text().toStdString(), "");
    w.controller().menuRun();
    // Captures every six minutes from the start; the game gains 0.60 % between them.
    const std::uint64_t start = run.clock.now();
    for (int k = 1; k <= 2; ++k) {
        // The picture changes halfway between captures, at 3 and 9 minutes, so the captures at 6
        // and 12 minutes find 34.60 % and 35.20 %. k is copied because the callbacks run after the
        // loop has ended.
        run.clock.at(start + 360000 * k - 180000, [show, k] { show(3400 + 60 * k); });
    }
    run.clock.runUntil(start + 360000);
    EXPECT_EQ(status->text().toStdString(), "計測中…  今日 +0.00 %");
    // The record is written once the money has been read, after the panel has shown the
    // capture: today's total takes it in then, not at the next tick ten seconds on.
    run.clock.runUntil(start + 385000);
    EXPECT_EQ(status->text().toStdString(), "計測中…  今日 +0.60 %");
    run.clock.runUntil(start + 720000 + 30000);
    // Two gains of 0.60 % in twelve minutes make 6.00 % an hour and 1.20 % for the day. From 35.20
    // % there is 64.80 % to go, and 64.80 / 6.00 = 10.8 hours, or 10 hours 48 minutes.
    EXPECT_EQ(status->text().toStdString(),
              "次のLvまで 約10時間48分  直近60分 6.00 %/h  今日 +1.20 %");
    w.controller().menuStop();
    EXPECT_EQ(status->text().toStdString(), "");
}

TEST_F(FormMainTest, LogBoxMirrorsTheLogModel) {
    FormMain& w = window();
    AppendLogText(w.controller().txtLog(), "a\r\nb\r\n");
    auto* box = static_cast<QPlainTextEdit*>(w.control("txtLog"));
    // The model's CR LF pairs must arrive as single line breaks. The cursor stands behind the last
    // character, position 4 here, which is where the newest text is.
    EXPECT_EQ(box->toPlainText().toStdString(), "a\nb\n");
    EXPECT_EQ(box->textCursor().position(), box->toPlainText().size());
    EXPECT_TRUE(box->isReadOnly());
}

}  // namespace
}  // namespace mv
