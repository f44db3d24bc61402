/*
 * Shows a GraphView model as child widgets: a painted plot area with QLabels around it. The model
 * calls back when it changes, showModel copies its frame into the widgets, and the plot reads
 * curves and grid lines straight from the model when it paints. Clicks travel the other way: an
 * event filter on the children hands a left click to click(), which calls the matching handler of
 * the model. The widget holds the model by reference, so the model must outlive it.
 */
#include "ui/GraphWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ui/UiFont.h"

namespace mv {
namespace {

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Rounds to the nearest pixel instead of cutting off: a length worth 2.5 pixels becomes 3.
int toPixels(int twips) {
    return qRound(twips / static_cast<double>(kTwipsPerPixel));
}

QPen linePen(Rgb color, LineStyle style) {
    QPen pen(toQColor(color));
    // Dash lengths count in pen widths, so a width of 1 makes them pixel counts.
    pen.setWidth(1);
    pen.setCosmetic(true);
    if (style == LineStyle::Dotted) {
        pen.setDashPattern({1, 1});  // every other pixel, as the system's dotted line
    }
    return pen;
}

// picGraph: the curves on the light grey ground, the grid lines drawn over them.
class PlotArea : public QWidget {
  public:
    PlotArea(QWidget* parent, const GraphView& view) : QWidget(parent), m_view(view) {
        // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
        // rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(rect(), toQColor(kGraphBackground));
        for (const GraphSegment& s : m_view.drawing()) {
            p.setPen(linePen(s.color, s.style));
            // Segment and grid coordinates are used as plot pixels, without the twips conversion
            // the labels need.
            p.drawLine(QLineF(s.x1, s.y1, s.x2, s.y2));
        }
        const GraphFrame& f = m_view.frame();
        auto drawGrid = [&p](const GraphLine& l) {
            p.setPen(linePen(l.color, l.style));
            p.drawLine(l.x1, l.y1, l.x2, l.y2);
        };
        for (const GraphLine& l : f.linGraphY) {
            drawGrid(l);
        }
        for (const GraphLine& l : f.linGraphX) {
            drawGrid(l);
        }
    }

  private:
    const GraphView& m_view;
};

void showLabel(QLabel* label, const GraphLabel& model) {
    label->setText(QString::fromStdString(model.caption));
    label->setToolTip(QString::fromStdString(model.tooltip));
    label->setGeometry(toPixels(model.left), toPixels(model.top), toPixels(model.width),
                       toPixels(model.height));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, toQColor(model.color));
    label->setPalette(pal);
    label->setAlignment((model.align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignTop);
}

}  // namespace

// The font is set first because the text measure below is built from it. The measure and the
// change callback are in place before the first setFrameSize, so a layout made there can already
// use both.
GraphWidget::GraphWidget(QWidget* parent, GraphView& view) : QWidget(parent), m_view(view) {
    setFont(windowFont());  // six half-width characters fill a 36-pixel value label
    m_plot = new PlotArea(this, view);
    m_plot->installEventFilter(this);
    auto makeLabel = [this] {
        auto* label = new QLabel(this);
        label->installEventFilter(this);
        return label;
    };
    for (auto& l : m_el) {
        l = makeLabel();
    }
    for (auto& l : m_ml) {
        l = makeLabel();
    }
    m_et = makeLabel();
    m_mt = makeLabel();
    for (auto& l : m_tl) {
        l = makeLabel();
    }
    m_tt = makeLabel();

    const QFontMetrics metrics(font());
    // The metrics are captured by value, so this callback holds no pointer to the widget; the
    // destructor clears just the change callback.
    m_view.setTextMeasure([metrics](const std::string& text) {
        return TwipsSize{metrics.horizontalAdvance(QString::fromStdString(text)) * kTwipsPerPixel,
                         metrics.height() * kTwipsPerPixel};
    });
    m_view.setOnChanged([this] { showModel(); });
    m_view.setFrameSize(width(), height());
    // Fills the widgets once whether or not setFrameSize reported a change.
    showModel();
}

// The change callback captures this, so it must be gone before the widget is.
GraphWidget::~GraphWidget() {
    m_view.setOnChanged({});
}

void GraphWidget::GraphFrameDisplay() {
    m_view.setFrameSize(width(), height());
    m_view.GraphFrameDisplay();
}

void GraphWidget::resizeEvent(QResizeEvent* event) {
    m_view.setFrameSize(width(), height());
    QWidget::resizeEvent(event);
}

void GraphWidget::showModel() {
    const GraphFrame& f = m_view.frame();
    m_plot->setGeometry(toPixels(f.picGraph.left), toPixels(f.picGraph.top), f.picWidthPx(),
                        f.picHeightPx());
    // One index serves both arrays, which have four labels each.
    for (std::size_t i = 0; i < m_el.size(); ++i) {
        showLabel(m_el[i], f.lblGraph_El[i]);
        showLabel(m_ml[i], f.lblGraph_Ml[i]);
    }
    showLabel(m_et, f.lblGraph_Et);
    showLabel(m_mt, f.lblGraph_Mt);
    showLabel(m_tl[0], f.lblGraph_Tl[0]);
    showLabel(m_tl[1], f.lblGraph_Tl[1]);
    showLabel(m_tt, f.lblGraph_Tt);
    // The plot keeps no copy of the curves, and an unchanged geometry causes no repaint, so new
    // data shows through this call.
    m_plot->update();
}

bool GraphWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The filter is installed on the plot and the labels alone, so watched is a widget here.
        auto* widget = static_cast<QWidget*>(watched);
        // A click is a left press and release over the same control.
        if (mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint())) {
            click(watched);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Finds the control by pointer. m_tt is filtered too but has no branch here, so a click on it
// reaches no handler.
void GraphWidget::click(QObject* target) {
    for (int i = 0; i < 4; ++i) {
        if (target == m_el[i]) {
            m_view.lblGraph_El_Click(i);
        } else if (target == m_ml[i]) {
            m_view.lblGraph_Ml_Click(i);
        }
    }
    if (target == m_et) {
        m_view.lblGraph_Et_Click();
    } else if (target == m_mt) {
        m_view.lblGraph_Mt_Click();
    } else if (target == m_tl[0]) {
        m_view.lblGraph_Tl_Click(0);
    } else if (target == m_tl[1]) {
        m_view.lblGraph_Tl_Click(1);
    } else if (target == m_plot) {
        m_view.picGraph_Click();
    }
}

}  // namespace mv
