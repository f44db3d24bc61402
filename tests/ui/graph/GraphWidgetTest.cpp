#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "run/App.h"
#include "graph/GraphView.h"
#include "ui/GraphWidget.h"
#include "ui/QtApp.h"
#include "support/TestFolder.h"
#include "support/FakeApp.h"

namespace mv {
namespace {

Fixed fx(double d) {
    return *Fixed::fromDouble(d);
}

const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGround = qRgb(192, 192, 192);

class GraphWidgetTest : public testing::Test, public test::FakeApp {
  protected:
    GraphWidgetTest() {
        app.programFolder = folder.path();
        widget.resize(385, 361);
        widget.show();
    }

    void add(double e, double m, int times) {
        for (int i = 0; i < times; ++i) {
            buffer.AddGraphData(fx(e), fx(m), app.settings.GraphAveNum,
                                app.settings.GraphTimeScale);
        }
    }

    // The plotting area as painted; written to MV_GRAPH_PNG when that is set, to look at.
    QImage plot() {
        widget.GraphFrameDisplay();
        if (const char* path = std::getenv("MV_GRAPH_PNG")) {
            widget.grab().save(QString::fromLocal8Bit(path));
        }
        return widget.plotArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QLabel* labelAt(int xPx, int yPx) { return qobject_cast<QLabel*>(widget.childAt(xPx, yPx)); }

    QApplication& qt = test::qtApp();  // before any widget
    test::TestFolder folder;
    GraphBuffer buffer{[] { return 46000.5; }};
    GraphView view{app, [this] { return &buffer; }, [] { return true; }};
    GraphWidget widget{nullptr, view};
};

TEST_F(GraphWidgetTest, PaintsTheBlueCurveOverTheGround) {
    add(5, 0, 30);  // rate and average 5 across the view: full scale 6, row 336 - 5 * 56
    const QImage img = plot();
    ASSERT_EQ(img.width(), 309);
    ASSERT_EQ(img.height(), 337);

    int blueOnRow = 0;
    for (int x = 0; x < img.width(); ++x) {
        blueOnRow += img.pixel(x, 56) == kBlue;
    }
    EXPECT_GE(blueOnRow, 300);  // all but where the vertical grid lines cross
    for (int x : {10, 100, 200, 300}) {
        EXPECT_EQ(img.pixel(x, 56), kBlue) << x;
        EXPECT_EQ(img.pixel(x, 55), kGround) << x;
        EXPECT_EQ(img.pixel(x, 57), kGround) << x;
        EXPECT_EQ(img.pixel(x, 120), kGround) << x;
    }
    // The grid lies over the curves: the left edge and the quarter lines.
    EXPECT_EQ(img.pixel(0, 56), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(308, 200), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(10, 336), qRgb(0, 0, 0));
}

TEST_F(GraphWidgetTest, PaintsASlopeAndTheMoneyCurve) {
    app.settings.MoneyScan = true;
    add(0, 0, 10);
    add(4, 50, 10);  // the newest ten: FullE 6 (56 a pixel), FullM 60 (5.6 a pixel)
    const QImage img = plot();
    // Rate 4 from the right edge to step 9, then down to 0 at step 10 (x 146.4).
    EXPECT_EQ(img.pixel(250, 112), kBlue);
    EXPECT_EQ(img.pixel(170, 112), kBlue);
    // Money 50 at row 336 - 280.
    EXPECT_EQ(img.pixel(250, 56), kRed);
    EXPECT_EQ(img.pixel(250, 70), kGround);
    // On the way down (row 200 near x 156) the curve is blue; pixels well off it are not.
    int blueOnRow = 0;
    for (int x = 150; x < 163; ++x) {
        blueOnRow += img.pixel(x, 200) == kBlue;
    }
    EXPECT_GE(blueOnRow, 1);
    EXPECT_EQ(img.pixel(120, 200), kGround);
    EXPECT_EQ(img.pixel(140, 200), kGround);
}

TEST_F(GraphWidgetTest, LabelsShowTheModelAndTakeClicks) {
    add(10, 0, 1);
    plot();
    QLabel* top = labelAt(2, 3);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text(), QStringLiteral("  20.0"));
    EXPECT_EQ(top->toolTip(), QStringLiteral(" 縦軸を一時的に拡大 "));
    EXPECT_EQ(top->geometry(), QRect(0, 0, 36, 13));
    QLabel* second = labelAt(2, 86);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(), QStringLiteral("  15.0"));
    EXPECT_EQ(second->y(), 84);
    QLabel* money = labelAt(350, 3);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->text(), QStringLiteral("10"));
    EXPECT_EQ(money->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    QTest::mouseClick(top, Qt::LeftButton);
    EXPECT_FLOAT_EQ(view.GraphScaleY, 1.1f);
    EXPECT_EQ(top->text(), QStringLiteral("  20.0"));  // 11 still below 20: redrawn the same
    QTest::mouseClick(top, Qt::RightButton);
    EXPECT_FLOAT_EQ(view.GraphScaleY, 1.1f);

    QLabel* unit = labelAt(2, 330);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), QStringLiteral(" % EXP"));
    QTest::mouseClick(unit, Qt::LeftButton);
    QTest::mouseClick(unit, Qt::LeftButton);
    EXPECT_NEAR(view.GraphScaleY, 0.9f, 1e-6);
    EXPECT_EQ(top->text(), QStringLiteral("  10.0"));

    QLabel* past = nullptr;
    for (QLabel* l : widget.findChildren<QLabel*>()) {
        if (l->text() == QStringLiteral("思ひ出")) {
            past = l;
        }
    }
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->toolTip(), QStringLiteral(" 時間軸を一時的に過去にひとメモリ移動する "));
    QTest::mouseClick(past, Qt::LeftButton);
    EXPECT_EQ(view.GraphPositionX, 5);
}

}  // namespace
}  // namespace mv
