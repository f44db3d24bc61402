/*
 * Reads the history logs through a loader and shows them as a chart, summary lines and a table for
 * the chosen span. A timer polls the loader; when the history is in, it goes into the model, and
 * the widgets are filled from there. Changing the span only refills them, without reading again.
 * The chart widget computes its layout anew from the same model for painting and for tool tips, so
 * both agree on where the bars are.
 */
#include "ui/FormHistory.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/DateTime.h"
#include "app/DebugLog.h"
#include "capture/Picture.h"
#include "history/HistoryReader.h"
#include "run/App.h"
#include "ui/QtText.h"
#include "ui/UiFont.h"

namespace mv {
namespace {

// Together with the next value this sets the delay of the progress bar: 6 polls of 50 ms, about
// 0.3 seconds.
constexpr int kPollMs = 50;
constexpr int kQuietPolls = 6;  // a reading shorter than this many polls shows no progress bar

// The bars and the labels of their axis share the first colour, and the line and its axis share
// the red, so a scale can be matched to what it measures.
const QColor kExpColor(0, 0, 255);
const QColor kExpLossColor(160, 160, 224);
const QColor kHourColor(255, 0, 0);

// Taken from the application's clock port, the same clock that saveImage uses.
DayNumber today(App& app) {
    const LocalTime now = app.ports.clock->localTime();
    return dayNumber({now.year, now.month, now.day});
}

Picture toPicture(const QImage& image) {
    // Puts each pixel into one 32-bit QRgb, whatever format the grab had; the cast of the scan
    // lines below relies on it.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PixelBlock block(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Repacked channel by channel, because the picture's pixels are built by bgr and not
            // laid out by Qt.
            block.at(x, y) = bgr(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
        }
    }
    return Picture(std::move(block));
}

}  // namespace

// The model is kept by reference and must outlive the widget's use of it. The widget does not
// notice changes in it; the window calls update after them.
HistoryChartWidget::HistoryChartWidget(QWidget* parent, const HistoryModel& model)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("picHistory"));
    setMouseTracking(true);
    setMinimumSize(480, 260);
}

// Computed from the current size and font on each call and not stored, so there is nothing to
// invalidate on a resize or a new span. The width of a zero and the line height tell the layout
// how much room text needs.
HistoryChart HistoryChartWidget::layout() const {
    const QFontMetrics metrics(font());
    return layoutHistoryChart(m_model.chartInput(
        width(), height(), metrics.horizontalAdvance(QLatin1Char('0')), metrics.height()));
}

// Renders the widget through paintEvent, so the picture has the size the chart has on screen at
// that moment.
QImage HistoryChartWidget::image() {
    return grab().toImage();
}

// Painted from back to front: grid, bars, line with dots, then the frame and the zero line, and
// the labels at the end. Moving the grid later would draw it across the bars.
void HistoryChartWidget::paintEvent(QPaintEvent*) {
    const HistoryChart chart = layout();
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const ChartBox& box = chart.plot;
    const QRectF plot(box.left, box.top, box.width, box.height);
    const QFontMetrics metrics(font());

    p.setPen(QColor(220, 220, 220));
    for (const ChartTick& t : chart.expTicks) {
        p.drawLine(QPointF(plot.left(), t.position), QPointF(plot.right(), t.position));
    }
    const std::vector<HistoryPeriod> periods = m_model.periods();
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const ChartBox& b = chart.bars[i];
        // Bar i belongs to period i; the index works because the layout and the periods come from
        // the same model. Only a total below zero gets the pale colour, so a total of exactly 0
        // counts as no loss.
        const bool loss = periods[i].totals.expHundredths < 0;
        p.fillRect(QRectF(b.left, b.top, b.width, b.height), loss ? kExpLossColor : kExpColor);
    }
    p.setPen(QPen(kHourColor, 2));
    p.setRenderHint(QPainter::Antialiasing, true);
    // Each step joins a point to the one before it, so a single point has no line and shows only
    // as a dot.
    for (std::size_t i = 1; i < chart.hours.size(); ++i) {
        p.drawLine(QPointF(chart.hours[i - 1].x, chart.hours[i - 1].y),
                   QPointF(chart.hours[i].x, chart.hours[i].y));
    }
    p.setBrush(kHourColor);
    for (const ChartPoint& h : chart.hours) {
        p.drawEllipse(QPointF(h.x, h.y), 2.5, 2.5);
    }
    // Smoothing is for the sloped line and the dots; the straight frame and zero line are drawn
    // without it to stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.drawLine(QPointF(plot.left(), chart.zeroY), QPointF(plot.right(), chart.zeroY));
    // drawText places the baseline, so moving it down by half the ascent centres a label on its
    // tick: with an ascent of 12 the baseline is 6 below.
    const int half = metrics.ascent() / 2;
    p.setPen(kExpColor);
    for (const ChartTick& t : chart.expTicks) {
        const QString text = qtText(t.label);
        // Subtracting the text width aligns the labels to the right, ending 4 pixels before the
        // plot.
        p.drawText(QPointF(plot.left() - 4 - metrics.horizontalAdvance(text), t.position + half),
                   text);
    }
    p.drawText(QPointF(2, metrics.ascent() + 2), qtText(chart.expTitle));
    p.setPen(kHourColor);
    for (const ChartTick& t : chart.hourTicks) {
        p.drawText(QPointF(plot.right() + 4, t.position + half), qtText(t.label));
    }
    const QString hourTitle = qtText(chart.hourTitle);
    p.drawText(QPointF(width() - 2 - metrics.horizontalAdvance(hourTitle), metrics.ascent() + 2),
               hourTitle);
    p.setPen(Qt::black);
    for (const ChartTick& t : chart.periodTicks) {
        const QString text = qtText(t.label);
        // Centred below its period: a label 30 wide at position 100 starts at 85.
        p.drawText(QPointF(t.position - metrics.horizontalAdvance(text) / 2.0,
                           plot.bottom() + metrics.height()),
                   text);
    }
}

// Finds the bar under the mouse with a fresh layout and uses its index for the period. A negative
// index means no bar, and hiding the tip keeps that of the last bar from lingering. Other events
// must go on to the base class, which passes them to handlers such as paintEvent.
bool HistoryChartWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int at = layout().barAt(help->pos().x(), help->pos().y());
        if (at >= 0) {
            const std::vector<HistoryPeriod> periods = m_model.periods();
            QToolTip::showText(help->globalPos(), qtText(m_model.periodTip(periods[at])), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

// Qt::Window makes this a window of its own even when it has a parent. The reading starts at the
// very end, when the widgets that poll fills exist.
FormHistory::FormHistory(App& app, QWidget* parent) : QWidget(parent, Qt::Window), m_app(app) {
    setObjectName(QStringLiteral("FormHistory"));
    setWindowTitle(QStringLiteral("記録を見る"));
    setFont(windowFont());

    auto* top = new QVBoxLayout(this);
    auto* spans = new QHBoxLayout;
    const std::array<std::pair<const char*, HistorySpan>, 3> choices = {{
        {"日別 (30日)", HistorySpan::Days},
        {"週別 (12週)", HistorySpan::Weeks},
        {"月別 (12か月)", HistorySpan::Months},
    }};
    const std::array<const char*, 3> names = {"optDays", "optWeeks", "optMonths"};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        m_span[i] = new QRadioButton(QString::fromUtf8(choices[i].first), this);
        m_span[i]->setObjectName(QString::fromLatin1(names[i]));
        // Set before the signal is connected: otherwise checking the button would run showModel
        // while the chart, labels and table do not exist yet.
        m_span[i]->setChecked(choices[i].second == m_model.span());
        const HistorySpan span = choices[i].second;
        connect(m_span[i], &QRadioButton::toggled, this, [this, span](bool on) {
            // A change of span toggles two buttons, the old one off and the new one on. Reacting
            // only to the latter fills the window once.
            if (on) {
                m_model.setSpan(span);
                showModel();
            }
        });
        spans->addWidget(m_span[i]);
    }
    spans->addStretch();
    auto* save = new QPushButton(QStringLiteral("画像保存"), this);
    save->setObjectName(QStringLiteral("cmdSaveImage"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &FormHistory::saveImage);
    auto* copy = new QPushButton(QStringLiteral("表をコピー"), this);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    copy->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &FormHistory::copyTable);
    spans->addWidget(save);
    spans->addWidget(copy);
    top->addLayout(spans);

    m_chart = new HistoryChartWidget(this, m_model);
    top->addWidget(m_chart, 3);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgReading"));
    // The loader reports a fraction, scaled by 1000 in poll: 0.25 becomes 250 and shows as 25%.
    m_progress->setRange(0, 1000);
    m_progress->setFormat(QStringLiteral("読み込み中… %p%"));
    m_progress->hide();
    top->addWidget(m_progress);
    const std::array<const char*, 3> summaryNames = {"lblToday", "lblThisWeek", "lblThisMonth"};
    for (std::size_t i = 0; i < m_summary.size(); ++i) {
        m_summary[i] = new QLabel(this);
        m_summary[i]->setObjectName(QString::fromLatin1(summaryNames[i]));
        m_summary[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        top->addWidget(m_summary[i]);
    }
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tblHistory"));
    m_table->setColumnCount(static_cast<int>(HistoryModel::tableHeads().size()));
    QStringList heads;
    for (const char* head : HistoryModel::tableHeads()) {
        heads << QString::fromUtf8(head);
    }
    m_table->setHorizontalHeaderLabels(heads);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    top->addWidget(m_table, 2);
    // A shortcut with the window as its parent works wherever the focus is inside it, not only in
    // the table.
    auto* copyKeys = new QShortcut(QKeySequence::Copy, this);
    connect(copyKeys, &QShortcut::activated, this, &FormHistory::copyTable);
    auto* saveKeys = new QShortcut(QKeySequence::Save, this);
    connect(saveKeys, &QShortcut::activated, this, &FormHistory::saveImage);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("lblNotes"));
    m_notes->setWordWrap(true);
    top->addWidget(m_notes);

    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &FormHistory::poll);
    resize(720, 600);
    refresh();
}

// Only one reading runs at a time. A request during a reading just sets a flag, so several of them
// lead to a single further reading once the current one is taken.
void FormHistory::refresh() {
    if (m_loader.running()) {
        m_again = true;
        return;
    }
    m_again = false;
    m_polls = 0;
    // The chart counts back from today even before the first reading is in.
    m_model.setToday(today(m_app));
    // The folder is looked up at each start, so a changed setting takes effect with the next
    // reading.
    m_loader.start(historyLogFolder(m_app.settings.SaveFolder));
    m_poll.start();
}

// Until the loader has a result this only counts and moves the bar. Once it has one, the timer
// stops before anything else, and a remembered request starts it again through refresh. The
// history just read is shown first, so the window does not wait for the second reading.
void FormHistory::poll() {
    if (std::optional<History> history = m_loader.take()) {
        m_poll.stop();
        m_progress->hide();
        m_model.setHistory(std::move(*history));
        showModel();
        if (m_again) {
            refresh();
        }
        return;
    }
    // The bar first appears on the sixth poll without a result; refresh sets the count back to 0.
    if (++m_polls >= kQuietPolls) {
        m_progress->show();
        m_progress->setValue(static_cast<int>(m_loader.progress() * 1000));
    }
}

void FormHistory::showModel() {
    // Set again here because the window may stay open past midnight or have its span changed the
    // next day.
    m_model.setToday(today(m_app));
    m_chart->update();
    const std::array<std::string, 3> lines = m_model.summaryLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        m_summary[i]->setText(qtText(lines[i]));
    }
    const auto rows = m_model.tableRows();
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Newest first: the rows the player looks for most are on top.
        const auto& row = rows[rows.size() - 1 - r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            auto* item = new QTableWidgetItem(qtText(row[c]));
            // The first column is set to the left and the others to the right, which lines up the
            // digits of their values.
            item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            // The table owns the item and deletes the one it replaces, so filling it again does
            // not leak.
            m_table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    const std::string notes = m_model.notesText();
    m_notes->setText(qtText(notes));
    // An empty label would still take up space in the layout, so it is hidden.
    m_notes->setVisible(!notes.empty());
}

// The text comes from the model, so what is selected in the table makes no difference.
void FormHistory::copyTable() {
    QApplication::clipboard()->setText(qtText(m_model.tableText()));
}

void FormHistory::saveImage() {
    DebugLog(m_app, "Click : History Image ");
    const Result<std::string> saved = HistoryModel::saveChartImage(
        m_app.settings, toPicture(m_chart->image()), m_app.ports.clock->localTime());
    // showModel may have hidden this label for lack of notes. The message takes the place of the
    // notes until showModel next runs; on success it names what was saved, on failure the reason.
    m_notes->setVisible(true);
    m_notes->setText(saved
                         ? QStringLiteral("保存しました: ") + qtText(saved.value())
                         : QStringLiteral("保存できません: ") + qtText(saved.error().description));
}

}  // namespace mv
