/*
 * Drives the graph view without a window: a fixture supplies settings, a sample buffer and a text
 * measure with fixed sizes, and the tests read back the frame, labels and line segments the view
 * computed. Laying out the frame also draws the data, so a sample added later shows only after
 * another display call or a click. Experience belongs to the left axis and money to the right,
 * with solid lines for rates and dotted ones for averages. The debug log is read to check clicks
 * and error traps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "run/App.h"
#include "app/TextFile.h"
#include "graph/GraphView.h"
#include "support/DebugEntries.h"
#include "support/TestFolder.h"
#include "support/FakeApp.h"
#include "support/FixedValue.h"

namespace mv {
namespace {

using test::fx;

// Autosized captions measure 8 pixels a character and 13 pixels high here, so the positions
// that depend on them are easy to follow.
TwipsSize fixedMeasure(const std::string& text) {
    // size() counts bytes, so a Japanese character in UTF-8 measures as three: 現在 is 6 * 120 twips
    // wide. Results are in twips, 15 to the pixel.
    return {static_cast<int>(text.size()) * 8 * kTwipsPerPixel, 13 * kTwipsPerPixel};
}

// The view gets its buffer and the menu state through callbacks that read these members at each
// call. A test can therefore swap or release the buffer, or flip the flag, and the view sees it
// next time.
class GraphViewTest : public testing::Test, public test::FakeApp {
  protected:
    GraphViewTest() {
        // Ties the program folder to the one debugEntries() reads, so each test sees only its own
        // log.
        app.programFolder = folder.path();
        view.setTextMeasure(fixedMeasure);
        view.setOnChanged([this] { ++changes; });
    }

    // The frame of the worked example: a 309 x 337 pixel plotting area.
    void layOut(int width = 385, int height = 361) {
        // The size has to be set first, as the layout is computed from it.
        view.setFrameSize(width, height);
        view.GraphFrameDisplay();
    }

    // Passes the current settings as the window and the maxima count, so a test that changes
    // GraphAveNum or GraphTimeScale should do so before adding samples.
    void add(double e, double m) {
        buffer->AddGraphData(fx(e), fx(m), app.settings.GraphAveNum, app.settings.GraphTimeScale);
    }

    std::vector<std::string> captions(const std::array<GraphLabel, 4>& labels) const {
        std::vector<std::string> out;
        for (const GraphLabel& l : labels) {
            out.push_back(l.caption);
        }
        return out;
    }

    // Debug log entries without their timestamps.
    std::vector<std::string> debugEntries() const { return test::debugEntries(folder.path()); }

    // Keeps the drawing order, in which a curve starts at the newest sample on the right. Index 0
    // is therefore the stroke at the right edge and back() the one that ends at the oldest sample.
    std::vector<GraphSegment> segments(Rgb color, LineStyle style) const {
        std::vector<GraphSegment> out;
        for (const GraphSegment& s : view.drawing()) {
            if (s.color == color && s.style == style) {
                out.push_back(s);
            }
        }
        return out;
    }

    test::TestFolder folder;
    bool menusSettled = true;
    int changes = 0;
    std::unique_ptr<GraphBuffer> buffer = std::make_unique<GraphBuffer>([] { return 46000.5; });
    // Declared after the members its callbacks read, so it is built after them and destroyed
    // before them.
    GraphView view{app, [this] { return buffer.get(); }, [this] { return menusSettled; }};
};

TEST_F(GraphViewTest, FrameLayoutOfA385By361Frame) {
    layOut();
    const GraphFrame& f = view.frame();
    // The frame's positions are in twips: 4635 / 15 = 309 and 5055 / 15 = 337 pixels. The grid
    // lines further down are in pixels inside the plotting area.
    EXPECT_EQ(f.picGraph.left, 570);
    EXPECT_EQ(f.picGraph.top, 90);
    EXPECT_EQ(f.picGraph.width, 4635);
    EXPECT_EQ(f.picGraph.height, 5055);
    EXPECT_EQ(f.picWidthPx(), 309);
    EXPECT_EQ(f.picHeightPx(), 337);

    // These match 5055 / 4 and 5055 / 2 cut to whole twips, and 3 * 1263 for the last. A rounded 3
    // / 4 of the height would give 3791 instead.
    const int tops[] = {0, 1263, 2527, 3789};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.lblGraph_El[i].top, tops[i]) << i;
        EXPECT_EQ(f.lblGraph_Ml[i].top, tops[i]) << i;
        EXPECT_EQ(f.lblGraph_El[i].left, 0) << i;
        EXPECT_EQ(f.lblGraph_Ml[i].left, 5235) << i;
        EXPECT_EQ(f.lblGraph_El[i].width, 540);
        EXPECT_EQ(f.lblGraph_El[i].height, 195);
    }
    EXPECT_EQ(f.lblGraph_Et.top, 4935);
    EXPECT_EQ(f.lblGraph_Mt.top, 4935);
    EXPECT_EQ(f.lblGraph_Et.left, 0);
    EXPECT_EQ(f.lblGraph_Mt.left, 5235);

    // The frame is 361 * 15 = 5415 twips high, so these captions, 195 high, sit on its lower edge.
    EXPECT_EQ(f.lblGraph_Tt.top, 5415 - 195);
    EXPECT_EQ(f.lblGraph_Tl[0].top, 5415 - 195);
    EXPECT_EQ(f.lblGraph_Tl[1].top, 5415 - 195);
    // Each caption is centred on a side edge of the plot: the one for now on the right edge, the
    // one for the past on the left.
    EXPECT_EQ(f.lblGraph_Tl[0].left, 570 + 4635 - (6 * 120) / 2);
    EXPECT_EQ(f.lblGraph_Tl[1].left, 570 - (9 * 120) / 2);

    for (int i = 0; i <= 8; ++i) {
        const GraphLine& l = f.linGraphY[i];
        EXPECT_EQ(l.x1, 0);
        EXPECT_EQ(l.x2, 308);
        // Lines run from pixel 0 to the last one, size - 1, so eight gaps share 336 pixels at 42
        // each and four gaps share 308 at 77 each.
        EXPECT_EQ(l.y1, 42 * i);
        EXPECT_EQ(l.y2, 42 * i);
    }
    const int xs[] = {0, 77, 154, 231, 308};
    for (int i = 0; i <= 4; ++i) {
        const GraphLine& l = f.linGraphX[i];
        EXPECT_EQ(l.x1, xs[i]);
        EXPECT_EQ(l.x2, xs[i]);
        EXPECT_EQ(l.y1, 0);
        EXPECT_EQ(l.y2, 336);
    }
}

TEST_F(GraphViewTest, TimeTitleCentredOnTheCaptionItHadAtLayout) {
    layOut();
    // The title was measured with its design caption (24 bytes) during the layout and renamed
    // afterwards, so it sits where the shorter caption would be centred until the next layout.
    EXPECT_EQ(view.frame().lblGraph_Tt.left, 570 + 60 + (4635 - 24 * 120) / 2);
    // The new caption names 30 minutes instead of 6, one byte more, so the width is already right
    // while the position still lags.
    EXPECT_EQ(view.frame().lblGraph_Tt.width, 25 * 120);
    layOut();
    EXPECT_EQ(view.frame().lblGraph_Tt.left, 570 + 60 + (4635 - 25 * 120) / 2);
}

TEST_F(GraphViewTest, GridLooksAndUnevenLastGap) {
    layOut(385, 364);  // plotting area 340 pixels high: H = 339
    const GraphFrame& f = view.frame();
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(f.linGraphY[i].y1, 42 * i);
    }
    EXPECT_EQ(f.linGraphY[8].y1, 339);

    const Rgb black{0, 0, 0};
    const Rgb dark{64, 64, 64};
    const Rgb grey{128, 128, 128};
    for (int i : {0, 4}) {
        EXPECT_EQ(f.linGraphX[i].color, black);
        EXPECT_EQ(f.linGraphX[i].style, LineStyle::Solid);
    }
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(f.linGraphX[i].color, dark);
        EXPECT_EQ(f.linGraphX[i].style, LineStyle::Dotted);
    }
    for (int i : {0, 8}) {
        EXPECT_EQ(f.linGraphY[i].color, black);
        EXPECT_EQ(f.linGraphY[i].style, LineStyle::Solid);
    }
    for (int i : {2, 4, 6}) {
        EXPECT_EQ(f.linGraphY[i].color, black);
        EXPECT_EQ(f.linGraphY[i].style, LineStyle::Dotted);
    }
    for (int i : {1, 3, 5, 7}) {
        EXPECT_EQ(f.linGraphY[i].color, grey);
        EXPECT_EQ(f.linGraphY[i].style, LineStyle::Dotted);
    }
}

TEST_F(GraphViewTest, LabelsLookAndTooltips) {
    // No layout has run yet, so these are the captions the labels start with. Tests that expect
    // nothing to be drawn look for the same 10000.
    const GraphFrame& f = view.frame();
    EXPECT_EQ(captions(f.lblGraph_El),
              (std::vector<std::string>{"10000", " 7500", " 5000", " 2500"}));
    EXPECT_EQ(captions(f.lblGraph_Ml), (std::vector<std::string>{"1000", " 750", " 500", " 250"}));
    EXPECT_EQ(f.lblGraph_Et.caption, " % EXP");
    EXPECT_EQ(f.lblGraph_Mt.caption, " k 両 ");
    EXPECT_EQ(f.lblGraph_Tl[1].caption, "思ひ出");
    EXPECT_EQ(f.lblGraph_Tl[0].caption, "現在");
    EXPECT_EQ(f.lblGraph_Tt.caption, "経過時間(6分間隔)");
    EXPECT_EQ(f.lblGraph_El[0].tooltip, " 縦軸を一時的に拡大 ");
    EXPECT_EQ(f.lblGraph_Ml[0].tooltip, " 縦軸を一時的に拡大 ");
    EXPECT_EQ(f.lblGraph_Et.tooltip, " 縦軸を一時的に縮小 ");
    EXPECT_EQ(f.lblGraph_Mt.tooltip, " 縦軸を一時的に縮小 ");
    EXPECT_EQ(f.lblGraph_Tl[1].tooltip, " 時間軸を一時的に過去にひとメモリ移動する ");
    EXPECT_EQ(f.lblGraph_Tl[0].tooltip, " 時間軸を一時的に現在にひとメモリ移動する ");
    // Tooltips belong to the labels that react to a click; of the scale labels that is index 0.
    EXPECT_EQ(f.lblGraph_El[1].tooltip, "");
    EXPECT_EQ(f.lblGraph_El[2].color, kExperienceColor);
    EXPECT_EQ(f.lblGraph_El[2].align, TextAlign::Right);
    EXPECT_EQ(f.lblGraph_Ml[2].color, kMoneyColor);
    EXPECT_EQ(f.lblGraph_Ml[2].align, TextAlign::Left);
    EXPECT_EQ(f.lblGraph_Et.color, kExperienceColor);
    EXPECT_EQ(f.lblGraph_Mt.color, kMoneyColor);
}

TEST_F(GraphViewTest, GraphOffChangesAndDrawsNothing) {
    add(10, 5);
    // Set before the layout, so neither the layout, the display call nor the click may leave a
    // trace, including in the change count and the log.
    app.settings.Graph = false;
    layOut();
    view.GraphDataDisplay(0, 1.0f);
    view.picGraph_Click();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(view.frame().picGraph.width, 0);
    EXPECT_EQ(view.frame().lblGraph_El[0].caption, "10000");
    EXPECT_TRUE(view.drawing().empty());
    EXPECT_TRUE(debugEntries().empty());
}

TEST_F(GraphViewTest, NothingDrawnBeforeTheWindowIsIdleOrLogging) {
    // The layout has to work before the menus settle, but the data pass must wait, so the starting
    // captions stay.
    menusSettled = false;
    layOut();
    EXPECT_EQ(view.frame().picGraph.width, 4635);  // the layout itself runs
    EXPECT_EQ(view.frame().lblGraph_El[0].caption, "10000");
    EXPECT_TRUE(view.drawing().empty());
}

TEST_F(GraphViewTest, EmptyBufferLabelsAndFlatCurves) {
    app.settings.MoneyScan = true;
    layOut();
    const GraphFrame& f = view.frame();
    // With all maxima at 0 the scales take their first steps, 1 for experience and 10 for money.
    EXPECT_EQ(captions(f.lblGraph_El),
              (std::vector<std::string>{"   1.0", "  0.75", "   0.5", "  0.25"}));
    // 10 * 3 / 4 = 7.5 reads 8 and 10 / 4 = 2.5 reads 3, so the labels round halves up, unlike the
    // buffer's maxima.
    EXPECT_EQ(captions(f.lblGraph_Ml), (std::vector<std::string>{"10", "8", "5", "3"}));
    EXPECT_EQ(f.lblGraph_Tt.caption, "経過時間(30分間隔)");
    // Rate and average of each axis, 19 strokes each across the 20 samples.
    ASSERT_EQ(view.drawing().size(), 4u * 19);
    for (const GraphSegment& s : view.drawing()) {
        // A value of 0 lies on the bottom line, pixel 336.
        EXPECT_EQ(s.y1, 336);
        EXPECT_EQ(s.y2, 336);
    }
    EXPECT_EQ(view.drawing().front().x1, 309);
    // The first 19 segments are one complete curve, from the newest sample at x = 309 to the
    // oldest at 0. The sum of 19 float steps needs a tolerance.
    EXPECT_NEAR(view.drawing()[18].x2, 0, 1e-3);
    EXPECT_TRUE(debugEntries().empty());
}

TEST_F(GraphViewTest, LabelsFollowTheFullScales) {
    struct Case {
        double rateE, rateM;
        float scaleY;
        std::vector<std::string> exp, money;
    };
    // The factor multiplies the maximum before the scale is looked up: 10 * 1.0 gives 20, but 10 *
    // 0.9 = 9 gives 10. In the last row 500 * 2 = 1000 is beyond the experience table, so its
    // labels read 0.0, while money stops at 100,000.
    const Case cases[] = {
        {10, 0, 1.0f, {"  20.0", "  15.0", "  10.0", "   5.0"}, {"10", "8", "5", "3"}},
        {10, 0, 0.9f, {"  10.0", "   7.5", "   5.0", "   2.5"}, {"10", "8", "5", "3"}},
        {999,
         12000,
         1.0f,
         {"1000.0", " 750.0", " 500.0", " 250.0"},
         {"15,000", "11,250", "7,500", "3,750"}},
        {3, 30, 1.0f, {"   4.0", "   3.0", "   2.0", "   1.0"}, {"40", "30", "20", "10"}},
        {500,
         999999,
         2.0f,
         {"   0.0", "   0.0", "   0.0", "   0.0"},
         {"100,000", "75,000", "50,000", "25,000"}},
    };
    layOut();
    for (const Case& c : cases) {
        // A fresh buffer per row, since samples from earlier rows would still count towards the
        // maxima.
        buffer = std::make_unique<GraphBuffer>([] { return 46000.5; });
        add(c.rateE, c.rateM);
        view.GraphDataDisplay(0, c.scaleY);
        EXPECT_EQ(captions(view.frame().lblGraph_El), c.exp) << c.rateE << " x " << c.scaleY;
        EXPECT_EQ(captions(view.frame().lblGraph_Ml), c.money) << c.rateM << " x " << c.scaleY;
    }
}

TEST_F(GraphViewTest, CurvesThroughTheSamples) {
    app.settings.MoneyScan = true;
    app.settings.GraphAveNum = 2;
    layOut();
    // The maxima are 8 and 100, and each axis takes the next step above. A pixel factor is the 336
    // pixels divided by the full scale, 336 / 10 and 336 / 200.
    add(4, 100);
    add(8, 50);  // newest: FullE 10 (kE 33.6), FullM 200 (kM 1.68)
    view.GraphDataDisplay(0, 1.0f);

    const float dx = 309.0f / 19.0f;
    auto rate = segments(kExperienceColor, LineStyle::Solid);
    ASSERT_EQ(rate.size(), 19u);
    EXPECT_FLOAT_EQ(rate[0].x1, 309);
    EXPECT_FLOAT_EQ(rate[0].y1, 336 - 8 * 33.6f);  // the first point is not rounded
    EXPECT_FLOAT_EQ(rate[0].x2, 309 - dx);
    EXPECT_EQ(rate[0].y2, 202);  // 336 - 134.4, rounded
    EXPECT_FLOAT_EQ(rate[1].x2, 309 - 2 * dx);
    // The third sample is empty and lies on the bottom line.
    EXPECT_EQ(rate[1].y2, 336);

    auto average = segments(kExperienceColor, LineStyle::Dotted);
    ASSERT_EQ(average.size(), 19u);
    EXPECT_FLOAT_EQ(average[0].y1, 336 - 6 * 33.6f);  // (8 + 4) / 2
    EXPECT_EQ(average[0].y2, 269);                    // (4 + 0) / 2 = 2: 336 - 67.2

    auto money = segments(kMoneyColor, LineStyle::Solid);
    ASSERT_EQ(money.size(), 19u);
    EXPECT_FLOAT_EQ(money[0].y1, 336 - 50 * 1.68f);
    // 336 - 100 * 1.68 = 168 for the older money sample.
    EXPECT_EQ(money[0].y2, 168);
    EXPECT_EQ(segments(kMoneyColor, LineStyle::Dotted).size(), 19u);
}

TEST_F(GraphViewTest, FarPointsAreCutAtTwiceTheHeight) {
    layOut();
    add(2000, 0);
    for (int i = 0; i < 20; ++i) {
        add(1, 0);  // the newest 20 decide FullE 2; the old sample is far above it
    }
    // The first argument is how many samples back the right edge lies. The scale still comes from
    // the maxima of the newest 20, so 2000 would land at 336 - 2000 * 168 without the limit.
    view.GraphDataDisplay(1, 1.0f);  // the old sample is now the oldest shown
    auto rate = segments(kExperienceColor, LineStyle::Solid);
    ASSERT_EQ(rate.size(), 19u);
    EXPECT_EQ(rate.back().y2, -2 * 336);
}

TEST_F(GraphViewTest, MoneyWithoutValueLeavesNoVertex) {
    app.settings.MoneyScan = true;
    app.settings.GraphTimeScale = 10;
    layOut();
    for (double m : {20.0, 30.0, -1.0, 40.0}) {
        add(1, m);
    }
    view.GraphDataDisplay(0, 1.0f);
    // Newest first: 40, -1 (skipped), 30, 20, then six empty samples.
    auto money = segments(kMoneyColor, LineStyle::Solid);
    // Ten samples less the marker leave nine vertices and so eight strokes. The first one spans
    // two steps to bridge the gap.
    ASSERT_EQ(money.size(), 8u);
    const float dx = 309.0f / 9.0f;
    EXPECT_FLOAT_EQ(money[0].x1, 309);
    EXPECT_FLOAT_EQ(money[0].x2, 309 - 2 * dx);
    EXPECT_FLOAT_EQ(money[1].x1, 309 - 2 * dx);
    // The average keeps every sample.
    EXPECT_EQ(segments(kMoneyColor, LineStyle::Dotted).size(), 9u);

    // The newest sample is now a marker as well, so two of the ten are skipped. The curve begins
    // one step in from the right and bridges the second marker on the way to 30.
    add(1, -1);
    view.GraphDataDisplay(0, 1.0f);
    money = segments(kMoneyColor, LineStyle::Solid);
    ASSERT_EQ(money.size(), 7u);  // no line from the right edge: it starts at the 40
    EXPECT_FLOAT_EQ(money[0].x1, 309 - dx);
    EXPECT_FLOAT_EQ(money[0].x2, 309 - 3 * dx);
}

TEST_F(GraphViewTest, ExperienceWithoutValueIsBridged) {
    app.settings.GraphTimeScale = 10;
    layOut();
    add(1, 0);
    // -1 marks a missing value for experience too: the line goes straight from the first sample to
    // the third.
    add(-1, 0);
    add(1, 0);
    view.GraphDataDisplay(0, 1.0f);
    auto rate = segments(kExperienceColor, LineStyle::Solid);
    ASSERT_EQ(rate.size(), 8u);
    EXPECT_FLOAT_EQ(rate[0].x2, 309 - 2 * 309.0f / 9.0f);
}

TEST_F(GraphViewTest, MoneyCurvesNeedMoneyScan) {
    layOut();
    add(5, 500);
    view.GraphDataDisplay(0, 1.0f);
    EXPECT_TRUE(segments(kMoneyColor, LineStyle::Solid).empty());
    EXPECT_TRUE(segments(kMoneyColor, LineStyle::Dotted).empty());
    // The money labels follow the data even when its curves are off: a maximum of 500 gives 600.
    EXPECT_EQ(view.frame().lblGraph_Ml[0].caption, "600");
}

TEST_F(GraphViewTest, ExperienceCurvesVanishBeyondTheLastScale) {
    app.settings.MoneyScan = true;
    layOut();
    // A maximum of 1000 has no step above it, so the full scale is 0 and there is nothing to
    // divide the height by. The curves are left out without an error trap, and money is drawn as
    // usual.
    add(1000, 50);
    view.GraphDataDisplay(0, 1.0f);
    EXPECT_TRUE(segments(kExperienceColor, LineStyle::Solid).empty());
    EXPECT_TRUE(segments(kExperienceColor, LineStyle::Dotted).empty());
    EXPECT_EQ(segments(kMoneyColor, LineStyle::Solid).size(), 19u);
    EXPECT_TRUE(debugEntries().empty());
}

TEST_F(GraphViewTest, FewSamplesAcrossWriteLabelsButKeepTheDrawing) {
    layOut();
    add(5, 0);
    view.GraphDataDisplay(0, 1.0f);
    const std::vector<GraphSegment> before = view.drawing();
    // Nine samples are too few for a new plot, while other tests draw with ten. The captions
    // change to the new interval and scale, but the old segments stay.
    app.settings.GraphTimeScale = 9;
    add(50, 0);
    view.GraphDataDisplay(0, 1.0f);
    EXPECT_EQ(view.frame().lblGraph_Tt.caption, "経過時間(13分間隔)");
    EXPECT_EQ(view.frame().lblGraph_El[0].caption, "  60.0");
    ASSERT_EQ(view.drawing().size(), before.size());
    EXPECT_EQ(view.drawing()[0].y1, before[0].y1);
}

TEST_F(GraphViewTest, AxisClicksStayWithinBounds) {
    layOut();
    // One click more than it takes to go from 1.0 to 2.0 in steps of 0.1, so the last one meets
    // the upper bound.
    for (int i = 0; i < 11; ++i) {
        view.lblGraph_El_Click(0);
    }
    EXPECT_EQ(view.GraphScaleY, 2.0f);
    view.lblGraph_Ml_Click(0);
    EXPECT_EQ(view.GraphScaleY, 2.0f);
    view.lblGraph_El_Click(1);
    view.lblGraph_Ml_Click(3);
    EXPECT_EQ(view.GraphScaleY, 2.0f);

    view.GraphScaleY = 1.0f;
    for (int i = 0; i < 9; ++i) {
        view.lblGraph_Et_Click();
    }
    // Repeated float steps need not hit 0.2 exactly, hence the tolerance. The next click, checked
    // with plain equality, must land on the bound itself.
    EXPECT_NEAR(view.GraphScaleY, 0.2f, 1e-6);
    view.lblGraph_Mt_Click();
    EXPECT_EQ(view.GraphScaleY, 0.2f);

    // A click redraws with the new factor: maximum 10 at 0.2 reads 2, full scale 4.
    add(10, 0);
    view.lblGraph_Et_Click();
    EXPECT_EQ(view.frame().lblGraph_El[0].caption, "   4.0");
}

TEST_F(GraphViewTest, TimeClicksMoveByAQuarterWithinTheBuffer) {
    layOut();
    std::vector<int> positions;
    for (int i = 0; i < 100; ++i) {
        view.lblGraph_Tl_Click(1);
        positions.push_back(view.GraphPositionX);
    }
    EXPECT_EQ(positions[0], 5);
    EXPECT_EQ(positions[97], 490);
    // A click moves by 20 / 4 = 5, so 98 clicks reach 490. The next would give 495 but is cut to
    // 491, which keeps the 20 samples shown (491 to 510) inside the 512 of the buffer.
    EXPECT_EQ(positions[98], 491);
    EXPECT_EQ(positions[99], 491);
    for (int i = 0; i < 100; ++i) {
        view.lblGraph_Tl_Click(0);
    }
    EXPECT_EQ(view.GraphPositionX, 0);

    const std::vector<std::string> log = debugEntries();
    // Clicks that no longer move the position are logged too, which makes 100 in each direction.
    ASSERT_EQ(log.size(), 200u);
    EXPECT_EQ(log.front(), "Click : Graph Old View ");
    EXPECT_EQ(log.back(), "Click : Graph New View ");
}

TEST_F(GraphViewTest, PlotShowsTheShiftedPart) {
    app.settings.GraphTimeScale = 10;
    layOut();
    add(1, 0);
    for (int i = 0; i < 2; ++i) {
        add(0, 0);
    }
    view.lblGraph_Tl_Click(1);  // by 10 \ 4 = 2: the sample of 1 is now at the right edge
    auto rate = segments(kExperienceColor, LineStyle::Solid);
    ASSERT_FALSE(rate.empty());
    // The maximum of 1 gives a full scale of 2, so the sample lies half way up: 336 - 168.
    EXPECT_FLOAT_EQ(rate[0].y1, 336 - 1 * 336.0f / 2);
}

TEST_F(GraphViewTest, RefreshClickRedrawsWhileTheGraphIsOn) {
    layOut();
    add(10, 0);
    view.picGraph_Click();
    EXPECT_EQ(view.frame().lblGraph_El[0].caption, "  20.0");
    // The layout and the direct add leave no entries, so the click is the only one.
    EXPECT_EQ(debugEntries(), std::vector<std::string>{"Click : Graph Refresh "});
}

TEST_F(GraphViewTest, ErrorTrapLines) {
    layOut(70, 20);  // too small for a plotting area
    EXPECT_EQ(view.frame().picGraph.width, 0);
    // The trap ends the layout but not the drawing: an empty buffer gives the full scale 1.
    EXPECT_EQ(view.frame().lblGraph_El[0].caption, "   1.0");  // the data are drawn anyway

    layOut();
    ASSERT_TRUE(buffer->BufferSize(15).ok());  // shorter than the 20 shown
    view.GraphDataDisplay(0, 1.0f);
    // Positions 0 to 14 are drawn as 14 strokes before position 15 fails. What was drawn up to
    // then stays.
    EXPECT_EQ(segments(kExperienceColor, LineStyle::Solid).size(), 14u);

    // Without a buffer the full scales stay 0: the labels show it, the plot is cleared and
    // nothing after the first trap touches the missing buffer.
    buffer.reset();
    view.GraphDataDisplay(0, 1.0f);
    EXPECT_TRUE(view.drawing().empty());
    EXPECT_EQ(captions(view.frame().lblGraph_El),
              (std::vector<std::string>{"   0.0", "   0.0", "   0.0", "   0.0"}));
    EXPECT_EQ(captions(view.frame().lblGraph_Ml), (std::vector<std::string>{"0", "0", "0", "0"}));

    // One entry per failing call, in the order of the calls above. The first comes from the small
    // frame, the second from the short buffer and the third from the released one.
    EXPECT_EQ(debugEntries(),
              (std::vector<std::string>{
                  "Error Trap : GraphFrameDisplay : CODE380  Invalid property value",
                  "Error Trap : GraphDataDisplay 2 : CODE9  Subscript out of range",
                  "Error Trap : GraphDataDisplay : CODE91  Object variable or With "
                  "block variable not set",
              }));
}

TEST_F(GraphViewTest, ClosingDrawsNothingFromTheReleasedBuffer) {
    app.settings.MoneyScan = true;
    layOut();
    add(10, 50);
    view.GraphDataDisplay(0, 1.0f);
    const std::vector<GraphSegment> shown = view.drawing();
    ASSERT_FALSE(shown.empty());
    // Taken after the first drawing, so that only calls made while closing count below.
    const int changesBefore = changes;

    // The closing steps release the buffer; focus, resizes or a late measurement may still
    // ask for the graph while the windows close.
    app.Closing = true;
    buffer.reset();
    layOut();
    view.GraphDataDisplay(0, 1.0f);
    view.picGraph_Click();

    // Still the label from before closing: a maximum of 10 with full scale 20. A pass over the
    // missing buffer would have written 0.0.
    EXPECT_EQ(view.frame().lblGraph_El[0].caption, "  20.0");
    ASSERT_EQ(view.drawing().size(), shown.size());
    EXPECT_EQ(view.drawing()[0].y1, shown[0].y1);
    EXPECT_EQ(changes, changesBefore + 1);  // the layout alone
    // The click itself is still logged although it draws nothing, and there is no error trap next
    // to it.
    EXPECT_EQ(debugEntries(), std::vector<std::string>{"Click : Graph Refresh "});
}

}  // namespace
}  // namespace mv
