#include "graph/GraphView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "run/App.h"
#include "app/Cp932.h"
#include "app/DebugLog.h"
#include "app/FormatValue.h"
#include "graph/GraphErrors.h"
#include "graph/GraphScale.h"

namespace mv {
namespace {

constexpr int kValueLabelWidth = 36 * kTwipsPerPixel;
constexpr int kValueLabelHeight = 13 * kTwipsPerPixel;
constexpr int kMinTimeScaleToPlot = 10;
constexpr float kScaleStep = 0.1f;
constexpr float kScaleMin = 0.2f;
constexpr float kScaleMax = 2.0f;
const Rgb kBlack{0, 0, 0};
const Rgb kGridDark{64, 64, 64};
const Rgb kGridGrey{128, 128, 128};
const Fixed kNoValue = Fixed::fromInt(-1);

// The frame's labels draw half-width characters 6 pixels wide in 12-pixel cells unless the
// widget measures them with its font.
TwipsSize cellMeasure(const std::string& text) {
    return {DisplayWidth(text) * 6 * kTwipsPerPixel, 12 * kTwipsPerPixel};
}

std::string trimSpaces(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// "   #0.0#" keeping the last six characters: one or two decimals, right-aligned in six.
std::string experienceLabel(double v) {
    std::string t = trimSpaces(FormatValue(v, 1, 0, 2, true));
    if (t.size() >= 2 && t.back() == '0' && t[t.size() - 2] != '.') {
        t.pop_back();
    }
    t = "   " + t;
    return t.substr(t.size() > 6 ? t.size() - 6 : 0);
}

// "#,##0". The axis values are 0 or at least 2.5, where this and the field's whole-number
// form agree.
std::string moneyLabel(double v) {
    return trimSpaces(FormatValue(v, 1, 0, 0, false));
}

GraphLabel valueLabel(std::string caption, Rgb color, TextAlign align) {
    GraphLabel l;
    l.caption = std::move(caption);
    l.color = color;
    l.align = align;
    l.width = kValueLabelWidth;
    l.height = kValueLabelHeight;
    return l;
}

GraphFrame initialFrame() {
    GraphFrame f;
    const char* el[] = {"10000", " 7500", " 5000", " 2500"};
    const char* ml[] = {"1000", " 750", " 500", " 250"};
    for (int i = 0; i < 4; ++i) {
        f.lblGraph_El[i] = valueLabel(el[i], kExperienceColor, TextAlign::Right);
        f.lblGraph_Ml[i] = valueLabel(ml[i], kMoneyColor, TextAlign::Left);
    }
    f.lblGraph_Et = valueLabel(" % EXP", kExperienceColor, TextAlign::Right);
    f.lblGraph_Mt = valueLabel(" k 両 ", kMoneyColor, TextAlign::Left);
    f.lblGraph_El[0].tooltip = f.lblGraph_Ml[0].tooltip = " 縦軸を一時的に拡大 ";
    f.lblGraph_Et.tooltip = f.lblGraph_Mt.tooltip = " 縦軸を一時的に縮小 ";
    f.lblGraph_Tl[1].caption = "思ひ出";
    f.lblGraph_Tl[1].tooltip = " 時間軸を一時的に過去にひとメモリ移動する ";
    f.lblGraph_Tl[0].caption = "現在";
    f.lblGraph_Tl[0].tooltip = " 時間軸を一時的に現在にひとメモリ移動する ";
    f.lblGraph_Tt.caption = "経過時間(6分間隔)";
    for (GraphLabel* l : {&f.lblGraph_Tl[0], &f.lblGraph_Tl[1], &f.lblGraph_Tt}) {
        l->autoSize = true;
    }
    for (std::size_t i = 0; i < f.linGraphX.size(); ++i) {
        bool edge = i == 0 || i == 4;
        f.linGraphX[i].color = edge ? kBlack : kGridDark;
        f.linGraphX[i].style = edge ? LineStyle::Solid : LineStyle::Dotted;
    }
    for (std::size_t i = 0; i < f.linGraphY.size(); ++i) {
        bool edge = i == 0 || i == 8;
        f.linGraphY[i].color = i % 2 == 1 ? kGridGrey : kBlack;
        f.linGraphY[i].style = edge ? LineStyle::Solid : LineStyle::Dotted;
    }
    return f;
}

void place(GraphLine& line, int x1, int y1, int x2, int y2) {
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
}

// The plotting geometry of one drawing.
struct Plot {
    int positionX;
    int count;  // samples across the graph
    float x0;
    float dx;
    int h;

    float x(int i) const { return x0 - dx * static_cast<float>(i); }
    // A vertex: rounded to the pixel and kept within twice the height either way.
    float y(Fixed value, double k) const {
        double y = std::nearbyint(h - value.toDouble() * k);
        return static_cast<float>(std::clamp(y, -2.0 * h, 2.0 * h));
    }
};

// One curve: which field it follows and how samples without a value are drawn.
struct CurveStyle {
    Fixed (GraphFormat::*field)() const;
    LineStyle style;
    bool skipMarker;         // samples without a value leave no vertex
    bool hideLeadingMarker;  // a first sample without a value draws no line to the next
};

// One vertical axis: its rate and moving average, drawn in its colour against its full scale.
struct AxisCurves {
    int full;
    bool shown;
    Rgb color;
    CurveStyle rate;
    CurveStyle average;
};

// Appends one curve from the newest shown sample to the oldest; a sample position outside
// the buffer ends the curve and is noted.
void plotCurve(const GraphBuffer& buffer, const Plot& p, double k, Rgb color, const CurveStyle& c,
               std::vector<GraphSegment>& out, ErrorTrap& trap) {
    auto first = buffer.Value(p.positionX);
    if (!first) {
        trap.note(first.error());
        return;
    }
    const Fixed firstValue = (first.value()->*c.field)();
    float penX = p.x0;
    float penY = static_cast<float>(p.h - firstValue.toDouble() * k);
    bool visible = !(c.hideLeadingMarker && firstValue == kNoValue);
    for (int i = 1; i < p.count; ++i) {
        auto sample = buffer.Value(p.positionX + i);
        if (!sample) {
            trap.note(sample.error());
            return;
        }
        const Fixed v = (sample.value()->*c.field)();
        if (c.skipMarker && v == kNoValue) {
            continue;
        }
        const float x = p.x(i);
        const float y = p.y(v, k);
        if (visible) {
            out.push_back({penX, penY, x, y, color, c.style});
        }
        visible = true;
        penX = x;
        penY = y;
    }
}

// ScaleY times a maximum, to four decimals, as the full-scale tables look it up.
Fixed scaledMaximum(float scaleY, std::int32_t maximum) {
    return Fixed::fromDouble(static_cast<double>(scaleY) * maximum).value_or(Fixed());
}

int wholeScale(Fixed full) {
    return static_cast<int>(full.raw() / Fixed::kScale);
}

}  // namespace

GraphView::GraphView(App& app, std::function<GraphBuffer*()> buffer,
                     std::function<bool()> menusSettled)
    : m_app(app),
      m_buffer(std::move(buffer)),
      m_menusSettled(std::move(menusSettled)),
      m_measure(cellMeasure),
      m_frame(initialFrame()) {
    measureAutoSized();
}

void GraphView::setFrameSize(int widthPx, int heightPx) {
    m_frameWidth = widthPx;
    m_frameHeight = heightPx;
}

void GraphView::setTextMeasure(std::function<TwipsSize(const std::string&)> measure) {
    m_measure = std::move(measure);
    measureAutoSized();
}

void GraphView::measureAutoSized() {
    for (GraphLabel* l : {&m_frame.lblGraph_Tl[0], &m_frame.lblGraph_Tl[1], &m_frame.lblGraph_Tt}) {
        setCaption(*l, l->caption);
    }
}

void GraphView::setCaption(GraphLabel& label, std::string caption) {
    label.caption = std::move(caption);
    if (label.autoSize) {
        TwipsSize s = m_measure(label.caption);
        label.width = s.width;
        label.height = s.height;
    }
}

void GraphView::changed() {
    if (m_onChanged) {
        m_onChanged();
    }
}

void GraphView::GraphFrameDisplay() {
    if (!m_app.settings.Graph) {
        return;
    }
    ErrorTrap trap;
    GraphFrame& f = m_frame;
    const int wf = m_frameWidth;
    const int hf = m_frameHeight;
    const int hp = (hf - 24) * kTwipsPerPixel;

    const int picWidth = (wf - 76) * kTwipsPerPixel;
    if (picWidth < 0 || hp < 0) {
        trap.note(kInvalidPropertyValue);  // a frame too small keeps the old plotting area
    } else {
        f.picGraph = {38 * kTwipsPerPixel, 6 * kTwipsPerPixel, picWidth, hp};
    }

    const int moneyLeft = (wf - 36) * kTwipsPerPixel;
    for (int i = 0; i < 4; ++i) {
        f.lblGraph_El[i].left = 0;
        f.lblGraph_Ml[i].left = moneyLeft;
    }
    f.lblGraph_Et.left = 0;
    f.lblGraph_Mt.left = moneyLeft;

    const TwipsRect& pic = f.picGraph;
    f.lblGraph_Tt.left = pic.left + 60 + (pic.width - f.lblGraph_Tt.width) / 2;
    f.lblGraph_Tl[0].left = pic.left + pic.width - f.lblGraph_Tl[0].width / 2;
    f.lblGraph_Tl[1].left = pic.left - f.lblGraph_Tl[1].width / 2;

    const int tops[] = {0, hp / 4, hp / 2, (hp / 4) * 3};
    for (int i = 0; i < 4; ++i) {
        f.lblGraph_El[i].top = tops[i];
        f.lblGraph_Ml[i].top = tops[i];
    }
    f.lblGraph_Et.top = hp - 120;
    f.lblGraph_Mt.top = hp - 120;

    f.lblGraph_Tt.top = hf * kTwipsPerPixel - f.lblGraph_Tt.height;
    f.lblGraph_Tl[0].top = f.lblGraph_Tt.top;
    f.lblGraph_Tl[1].top = f.lblGraph_Tt.top;

    const int w = f.picWidthPx() - 1;
    const int h = f.picHeightPx() - 1;
    // The edges lie on the last pixel; the grid lines at whole multiples of the eighth and
    // quarter, so a size that does not divide evenly leaves the last gap larger.
    for (int i = 0; i <= 8; ++i) {
        const int y = i == 8 ? h : (h / 8) * i;
        place(f.linGraphY[i], 0, y, w, y);
    }
    for (int i = 0; i <= 4; ++i) {
        const int x = i == 4 ? w : (w / 4) * i;
        place(f.linGraphX[i], x, 0, x, h);
    }

    trap.finish(m_app, "GraphFrameDisplay");
    changed();
    GraphDataDisplay(GraphPositionX, GraphScaleY);
}

void GraphView::GraphDataDisplay(int positionX, float scaleY) {
    const Settings& s = m_app.settings;
    // While the program closes the buffer is already released and nobody sees the graph.
    if (!s.Graph || m_app.Closing || !m_menusSettled()) {
        return;
    }
    const int n = s.GraphTimeScale;
    GraphFrame& f = m_frame;

    const GraphBuffer* buffer = m_buffer();

    ErrorTrap trap;
    int fullE = 0;
    int fullM = 0;
    if (!buffer) {
        trap.note(kObjectNotSet);
    } else {
        fullE = wholeScale(GraphScaleE(scaledMaximum(scaleY, buffer->MaxValueRateE())));
        fullM = wholeScale(GraphScaleM(scaledMaximum(scaleY, buffer->MaxValueRateM())));
    }
    trap.guard([&] {
        setCaption(f.lblGraph_Tt,
                   "経過時間(" + std::to_string((s.CaptureInterval * n) / 4) + "分間隔)");
        f.lblGraph_El[0].caption = experienceLabel(fullE);
        f.lblGraph_El[1].caption = experienceLabel(fullE / 4.0 * 3);
        f.lblGraph_El[2].caption = experienceLabel(fullE / 2.0);
        f.lblGraph_El[3].caption = experienceLabel(fullE / 4.0);
        const int tenths = fullM * 10;
        f.lblGraph_Ml[0].caption = moneyLabel(fullM);
        f.lblGraph_Ml[1].caption = moneyLabel((tenths / 4 * 3) / 10.0);
        f.lblGraph_Ml[2].caption = moneyLabel((tenths / 2) / 10.0);
        f.lblGraph_Ml[3].caption = moneyLabel((tenths / 4) / 10.0);
    });
    trap.finish(m_app, "GraphDataDisplay");

    if (n < kMinTimeScaleToPlot) {
        changed();
        return;
    }

    ErrorTrap trap2;
    m_drawing.clear();
    const int x0 = f.picWidthPx();
    const int h = f.picHeightPx() - 1;
    const Plot plot{positionX, n, static_cast<float>(x0),
                    static_cast<float>(x0) / static_cast<float>(n - 1), h};
    // Without a buffer both full scales stayed 0, so nothing below reads from it.
    const AxisCurves axes[] = {
        {fullE,
         true,
         kExperienceColor,
         {&GraphFormat::RateE, LineStyle::Solid, true, false},
         {&GraphFormat::RateAveE, LineStyle::Dotted, false, false}},
        {fullM,
         s.MoneyScan,
         kMoneyColor,
         {&GraphFormat::RateM, LineStyle::Solid, true, true},
         {&GraphFormat::RateAveM, LineStyle::Dotted, false, false}},
    };
    trap2.guard([&] {
        for (const AxisCurves& axis : axes) {
            if (axis.full > 0 && axis.shown) {
                const double k = static_cast<double>(h) / axis.full;
                plotCurve(*buffer, plot, k, axis.color, axis.rate, m_drawing, trap2);
                plotCurve(*buffer, plot, k, axis.color, axis.average, m_drawing, trap2);
            }
        }
    });
    trap2.finish(m_app, "GraphDataDisplay 2");
    changed();
}

void GraphView::stretchAxes(float step) {
    GraphScaleY = std::clamp(GraphScaleY + step, kScaleMin, kScaleMax);
    redraw();
}

void GraphView::lblGraph_El_Click(int index) {
    if (index == 0) {
        stretchAxes(kScaleStep);
    }
}

void GraphView::lblGraph_Ml_Click(int index) {
    lblGraph_El_Click(index);
}

void GraphView::lblGraph_Et_Click() {
    stretchAxes(-kScaleStep);
}

void GraphView::lblGraph_Mt_Click() {
    stretchAxes(-kScaleStep);
}

void GraphView::lblGraph_Tl_Click(int index) {
    const int n = m_app.settings.GraphTimeScale;
    if (index == 1) {
        DebugLog(m_app, "Click : Graph Old View ");
        if (const GraphBuffer* buffer = m_buffer()) {
            GraphPositionX += n / 4;
            if (n + GraphPositionX >= buffer->BufferSize()) {
                GraphPositionX = buffer->BufferSize() - n - 1;
            }
        }
    } else if (index == 0) {
        DebugLog(m_app, "Click : Graph New View ");
        GraphPositionX = std::max(GraphPositionX - n / 4, 0);
    } else {
        return;
    }
    redraw();
}

void GraphView::picGraph_Click() {
    if (!m_app.settings.Graph) {
        return;
    }
    DebugLog(m_app, "Click : Graph Refresh ");
    redraw();
}

}  // namespace mv
