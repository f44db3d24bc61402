/*
 * Puts the model's captured picture into a scrolled canvas and lets three coloured rectangles be
 * moved and resized over it. The canvas turns mouse and key input into picture pixels and hands
 * them to the AreaPicker model, which holds the zoom, the selection and the rectangles; afterwards
 * a callback has the dialog redraw its labels, patterns and canvas from the model. Zooming takes a
 * longer way: the canvas asks the dialog, which sets the model's zoom, has the canvas resize
 * itself and then moves the scroll bars. The picture has to be captured before the canvas is
 * built, because the canvas takes its size from it.
 */
#include "ui/FormAreaPicker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

#include "run/App.h"
#include "forms/AreaCaptions.h"
#include "ui/PatternPixmap.h"
#include "ui/QtText.h"
#include "ui/UiFont.h"

namespace mv {

namespace {

// Indexed by area like kAreaCaptions. The rectangle, its tag and the caption button take their
// colour from here, so the button shows which rectangle it belongs to.
const QColor kAreaColours[kAreaCount] = {QColor(255, 64, 64), QColor(64, 224, 64),
                                         QColor(255, 200, 0)};

// The edges are bit flags, so a corner is two of them joined: Left | Top gives the diagonal cursor
// that Right | Bottom shares. Bits above the lowest eight are masked off and do not affect the
// cursor. A grip that matches no case gets the plain arrow.
Qt::CursorShape cursorFor(unsigned grip) {
    switch (grip & 0xFF) {
        case AreaPicker::Move:
            return Qt::SizeAllCursor;
        case AreaPicker::Left:
        case AreaPicker::Right:
            return Qt::SizeHorCursor;
        case AreaPicker::Top:
        case AreaPicker::Bottom:
            return Qt::SizeVerCursor;
        case AreaPicker::Left | AreaPicker::Top:
        case AreaPicker::Right | AreaPicker::Bottom:
            return Qt::SizeFDiagCursor;
        case AreaPicker::Right | AreaPicker::Top:
        case AreaPicker::Left | AreaPicker::Bottom:
            return Qt::SizeBDiagCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace

// The picture at the model's zoom with the three rectangles over it. Only the part to be
// painted is drawn, from the copy: a window of any size scrolls and zooms without copying it
// again.
class PickerCanvas : public QWidget {
  public:
    // Model, image and dialog are kept as references, so they must stay valid as long as the
    // canvas is used. The image must already be filled in here, since fitZoom reads its size.
    PickerCanvas(AreaPicker& model, const QImage& image, FormAreaPicker& dialog,
                 std::function<void()> changed)
        : m_model(model), m_image(image), m_dialog(dialog), m_changed(std::move(changed)) {
        setObjectName(QStringLiteral("picPicker"));
        setFocusPolicy(Qt::StrongFocus);
        // Without tracking, Qt reports moves only while a button is down, and the cursor could not
        // change when hovering over an edge.
        setMouseTracking(true);
        fitZoom();
    }

    // The widget is as large as the enlarged picture, and the scroll area takes its range from
    // that: 800 x 600 at zoom 2 makes a canvas of 1600 x 1200. Call it after each change of the
    // model's zoom, or painting and scrolling disagree about the scale.
    void fitZoom() {
        if (m_image.isNull()) {
            resize(640, 360);  // room for the message that there is nothing to show
        } else {
            resize(m_image.width() * m_model.zoom(), m_image.height() * m_model.zoom());
        }
        update();
    }

    // Where the keys zoom around: the selected area, else the middle of what is in view.
    QPoint zoomAnchor(const QRect& visible) const {
        if (m_model.selected() < 0) {
            return visible.center();
        }
        const CaptureRect& r = m_model.rect(m_model.selected());
        const int z = m_model.zoom();
        // ex and ey are width and height, so this is the middle of the rectangle in enlarged
        // pixels. Halving comes last to keep the half pixel: sx 10, ex 5, zoom 3 gives 25 * 3 / 2
        // = 37, while halving first would give 36.
        return QPoint((r.sx * 2 + r.ex) * z / 2, (r.sy * 2 + r.ey) * z / 2);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (m_image.isNull()) {
            painter.drawText(rect(), Qt::AlignCenter, qtText(m_model.message()));
            return;
        }
        const int z = m_model.zoom();
        const QRect dirty = event->rect();
        // The two extra pixels make up for both divisions rounding down. At zoom 4 a dirty strip
        // from x 7, 10 wide, covers columns 7 to 16 and so picture pixels 1 to 4: the start is 7 /
        // 4 = 1 and the width 10 / 4 + 2 = 4. One less would leave column 16 unpainted. The
        // intersection cuts off what lies beyond the picture.
        const QRect source =
            QRect(dirty.x() / z, dirty.y() / z, dirty.width() / z + 2, dirty.height() / z + 2)
                .intersected(m_image.rect());
        if (!source.isEmpty()) {
            // The target is computed back from whole picture pixels, not from the dirty rectangle,
            // so partial repaints fall on the same grid as a full one.
            painter.drawImage(QRect(source.topLeft() * z, source.size() * z), m_image, source);
        }
        QFont label = font();
        label.setBold(true);
        painter.setFont(label);
        // Measured with the same bold font the painter uses, otherwise the tags would not fit
        // their captions.
        const QFontMetrics metrics(label);
        for (int area = 0; area < kAreaCount; ++area) {
            const CaptureRect& r = m_model.rect(area);
            const QRect box(r.sx * z, r.sy * z, r.ex * z, r.ey * z);
            const bool selected = m_model.selected() == area;
            painter.setPen(QPen(kAreaColours[area], selected ? 3 : 1));
            painter.setBrush(Qt::NoBrush);
            // An outline drawn by drawRect ends one pixel past the rectangle's size, so the box is
            // grown up and left only. With a left edge at 40 and a width of 20 the thin line falls
            // on 39 and 60, and the area's own columns 40 to 59 stay visible.
            painter.drawRect(box.adjusted(-1, -1, 0, 0));
            const QString caption = QString::fromUtf8(kAreaCaptions[area]);
            QRect tag(0, 0, metrics.horizontalAdvance(caption) + 6, metrics.height());
            tag.moveBottomLeft(box.topLeft() + QPoint(-1, -2));
            // The tag sits above its box; at the top of the picture there is no room for it, so it
            // goes below the box instead.
            if (tag.top() < 0) {
                tag.moveTopLeft(box.bottomLeft() + QPoint(-1, 2));
            }
            painter.fillRect(tag, kAreaColours[area]);
            painter.setPen(Qt::black);
            painter.drawText(tag, Qt::AlignCenter, caption);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        // The model works in unenlarged picture pixels. The callback comes after the model call
        // because showAreas reads the new state from the model.
        const QPoint at = pictureAt(event->position());
        m_model.press(at.x(), at.y());
        m_changed();
    }

    // With the left button down the move drags, and the cursor stays as the last hover set it. Qt
    // keeps sending moves to this widget while the button is held, so the model can be given
    // points outside the picture, negative ones included.
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint at = pictureAt(event->position());
        if (event->buttons() & Qt::LeftButton) {
            m_model.drag(at.x(), at.y());
            m_changed();
        } else {
            setCursor(cursorFor(m_model.gripAt(at.x(), at.y())));
        }
    }

    void mouseReleaseEvent(QMouseEvent*) override { m_model.release(); }

    void wheelEvent(QWheelEvent* event) override {
        if (!(event->modifiers() & Qt::ControlModifier)) {
            event->ignore();  // the scroll area scrolls
            return;
        }
        // One wheel event is one zoom step, however large its delta. A purely horizontal turn
        // gives step 0, and zoomTo then leaves the scroll position alone.
        const int step = event->angleDelta().y() > 0 ? 1 : event->angleDelta().y() < 0 ? -1 : 0;
        m_dialog.zoomTo(m_model.zoom() + step, event->position().toPoint(), false);
    }

    // Arrow keys nudge by one picture pixel, with Shift changing the size instead of the position,
    // and then fall through to the callback. The zoom keys return early because zoomTo already
    // ends in showAreas.
    void keyPressEvent(QKeyEvent* event) override {
        const bool size = event->modifiers() & Qt::ShiftModifier;
        switch (event->key()) {
            case Qt::Key_Left:
                m_model.nudge(-1, 0, size);
                break;
            case Qt::Key_Right:
                m_model.nudge(1, 0, size);
                break;
            case Qt::Key_Up:
                m_model.nudge(0, -1, size);
                break;
            case Qt::Key_Down:
                m_model.nudge(0, 1, size);
                break;
            case Qt::Key_Plus:
            // On layouts where plus is the shifted equals key, this lets it zoom in without Shift.
            case Qt::Key_Equal:
                m_dialog.zoomTo(m_model.zoom() + 1, zoomAnchor(visibleRegion().boundingRect()),
                                true);
                return;
            case Qt::Key_Minus:
                m_dialog.zoomTo(m_model.zoom() - 1, zoomAnchor(visibleRegion().boundingRect()),
                                true);
                return;
            default:
                // The base class ignores the key, which lets it travel on to the parents; Escape
                // closes the dialog that way.
                QWidget::keyPressEvent(event);
                return;
        }
        m_changed();
    }

  private:
    // From canvas to picture: at zoom 4, x 7 is picture pixel 1. The division needs a zoom other
    // than 0 and rounds towards zero, so x -3 gives 0 and x -5 gives -1.
    QPoint pictureAt(QPointF position) const {
        const int z = m_model.zoom();
        return {static_cast<int>(position.x()) / z, static_cast<int>(position.y()) / z};
    }

    AreaPicker& m_model;
    const QImage& m_image;
    FormAreaPicker& m_dialog;
    std::function<void()> m_changed;
};

// Captures first, then builds the canvas on the captured picture, then the controls, and fills
// them in last through showAreas, which needs the labels and the learn button to exist.
FormAreaPicker::FormAreaPicker(App& app, QWidget* parent) : QDialog(parent), m_model(app) {
    setObjectName(QStringLiteral("FormAreaPicker"));
    setWindowTitle(QStringLiteral("画面から選ぶ"));
    setFont(windowFont());
    m_model.capture();
    const PixelBlock& picture = m_model.picture();
    // With an empty picture m_image stays null, and the canvas then shows the model's message in
    // its place.
    if (!picture.empty()) {
        // This constructor does not copy the pixels: the image points into the model's buffer,
        // with rows of width * 4 bytes. The buffer must not be refilled or resized while the image
        // is in use, so a second capture would need a new image.
        m_image = QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                         picture.height, picture.width * 4, QImage::Format_RGB32);
    }

    auto* layout = new QVBoxLayout(this);
    m_canvas = new PickerCanvas(m_model, m_image, *this, [this] { showAreas(); });
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPicker"));
    // The scroll area takes ownership of the canvas. It is left at its default of not resizing its
    // widget, so the size set by fitZoom holds.
    m_scroll->setWidget(m_canvas);
    m_scroll->setMinimumSize(640, 360);
    m_scroll->setBackgroundRole(QPalette::Dark);
    layout->addWidget(m_scroll, 1);

    m_zoom = new QLabel(this);
    m_zoom->setObjectName(QStringLiteral("lblPickerZoom"));
    layout->addWidget(m_zoom);

    auto* areas = new QGridLayout;
    for (int area = 0; area < kAreaCount; ++area) {
        const QString n = QString::number(area);
        // The caption takes its area: selected, in view, and the arrow keys on it.
        auto* caption = new QPushButton(QString::fromUtf8(kAreaCaptions[area]), this);
        caption->setObjectName(QStringLiteral("cmdPickerArea") + n);
        caption->setStyleSheet(QStringLiteral("QPushButton { background: %1; padding: 1px 8px; }")
                                   .arg(kAreaColours[area].name()));
        caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        caption->setAutoDefault(false);
        connect(caption, &QPushButton::clicked, this, [this, area] { takeArea(area); });
        // Each area takes two grid columns: area 1 has its caption in column 2, its reading in
        // column 3, and its pattern below across both.
        areas->addWidget(caption, 0, 2 * area);
        m_pattern[area] = new QLabel(this);
        m_pattern[area]->setObjectName(QStringLiteral("picPickerPattern") + n);
        areas->addWidget(m_pattern[area], 1, 2 * area, 1, 2);
        m_reading[area] = new QLabel(this);
        m_reading[area]->setObjectName(QStringLiteral("lblPickerReading") + n);
        areas->addWidget(m_reading[area], 0, 2 * area + 1, Qt::AlignLeft);
    }
    layout->addLayout(areas);

    auto* detect = new QHBoxLayout;
    detect->addWidget(new QLabel(QStringLiteral("ゲームの表示:"), this));
    m_values = new QLineEdit(this);
    m_values->setObjectName(QStringLiteral("txtPickerValues"));
    m_values->setPlaceholderText(QStringLiteral("125 56.78% 1,234,567"));
    detect->addWidget(m_values, 1);
    auto* detectButton = new QPushButton(QStringLiteral("自動検出"), this);
    detectButton->setObjectName(QStringLiteral("cmdPickerDetect"));
    detect->addWidget(detectButton);
    layout->addLayout(detect);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblPickerMessage"));
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    layout->addWidget(new QLabel(QString::fromUtf8(AreaPicker::kSaveNote), this));

    auto* buttons = new QHBoxLayout;
    m_learn = new QPushButton(QStringLiteral("数字学習"), this);
    m_learn->setObjectName(QStringLiteral("cmdPickerLearn"));
    buttons->addWidget(m_learn);
    buttons->addStretch(1);
    auto* accept = new QPushButton(QStringLiteral("決 定"), this);
    accept->setObjectName(QStringLiteral("cmdPickerOk"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdPickerCancel"));
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Enter in the value line runs the search, not the first button.
    for (QPushButton* b : {m_learn, detectButton, accept, cancel}) {
        b->setAutoDefault(false);
    }

    connect(detectButton, &QPushButton::clicked, this, [this] { autoDetect(); });
    connect(m_values, &QLineEdit::returnPressed, this, [this] { autoDetect(); });
    connect(m_learn, &QPushButton::clicked, this, [this] { finish(Learn); });
    connect(accept, &QPushButton::clicked, this, [this] { finish(Accepted); });
    // Cancelling goes past finish, so the model's accept is not called.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const std::string hint = m_model.learningHint();
    // A message from the capture comes before the learning hint, which shows only when there is no
    // message.
    m_message->setText(qtText(m_model.message().empty() ? hint : m_model.message()));
    showAreas();
    resize(900, 700);
    // What the player does first: type the values the game shows, or take a rectangle.
    m_values->setFocus();
}

// The zoom is read back after setting it, so whatever the model settles on is what the scrolling
// uses. The anchor is in pixels of the old zoom. Going from 2 to 3 with the anchor at x 400 and
// the bar at 300, the point is 100 from the view's edge; it moves to 400 * 3 / 2 = 600, and the
// bar goes to 500.
void FormAreaPicker::zoomTo(int zoom, QPoint anchor, bool centre) {
    const int before = m_model.zoom();
    m_model.setZoom(zoom);
    const int after = m_model.zoom();
    if (after != before) {
        const QSize view = m_scroll->viewport()->size();
        const QPoint offset = centre ? QPoint(view.width() / 2, view.height() / 2)
                                     : anchor - QPoint(m_scroll->horizontalScrollBar()->value(),
                                                       m_scroll->verticalScrollBar()->value());
        // The canvas must have its new size before the bars are set, since a scroll bar clamps its
        // value to the current range. That clamping also means a point near the picture's border
        // may shift in the view.
        m_canvas->fitZoom();
        m_scroll->horizontalScrollBar()->setValue(anchor.x() * after / before - offset.x());
        m_scroll->verticalScrollBar()->setValue(anchor.y() * after / before - offset.y());
    }
    showAreas();
}

void FormAreaPicker::takeArea(int area) {
    m_model.select(area);
    const CaptureRect& r = m_model.rect(area);
    const int z = m_model.zoom();
    // The point is the rectangle's middle and the margins are half its size plus 50, so the whole
    // rectangle comes into view with some room around it. At zoom 2 a width of 40 gives a margin
    // of 40 + 50 = 90.
    m_scroll->ensureVisible((r.sx * 2 + r.ex) * z / 2, (r.sy * 2 + r.ey) * z / 2, r.ex * z / 2 + 50,
                            r.ey * z / 2 + 50);
    // The click left the focus on the caption button; the arrow keys reach the model only through
    // the canvas.
    m_canvas->setFocus();
    showAreas();
}

// The one place that brings the widgets in line with the model. It keeps no state of its own, so
// it can be called after any change, and has to be called after each one that should be seen.
void FormAreaPicker::showAreas() {
    m_zoom->setText(QStringLiteral("拡大 %1倍（Ctrl+ホイール、+ / -）　矢印キー: 1 ピクセル移動、"
                                   "Shift+矢印キー: 大きさ")
                        .arg(m_model.zoom()));
    for (int area = 0; area < kAreaCount; ++area) {
        m_pattern[area]->setPixmap(patternPixmap(
            m_model.columns(area), m_model.rows(area),
            [&](int x, int y) { return m_model.ink(area, x, y); }, kPatternZoom));
        // The four numbers shown are left, top, width and height in picture pixels.
        const CaptureRect& r = m_model.rect(area);
        m_reading[area]->setText(
            qtText(m_model.reading(area)) +
            QStringLiteral("  (%1, %2, %3, %4)").arg(r.sx).arg(r.sy).arg(r.ex).arg(r.ey));
    }
    m_learn->setVisible(m_model.offersLearning());
    m_learn->setToolTip(qtText(m_model.learningHint()));
    m_canvas->update();
}

// The model searches for the typed values and returns the text to show. The hint is asked for
// afterwards, so that it fits the result of the search, and goes on a line of its own. showAreas
// then shows the rectangles and readings as the model now has them.
void FormAreaPicker::autoDetect() {
    QString text = qtText(m_model.autoDetect(m_values->text().toStdString()));
    const std::string hint = m_model.learningHint();
    if (!hint.empty()) {
        text += QStringLiteral("\n") + qtText(hint);
    }
    m_message->setText(text);
    showAreas();
}

// Shared by the OK and learn buttons, which differ only in the result code. The model accepts
// before done ends the dialog, so a caller that sees the code finds that step completed.
void FormAreaPicker::finish(Outcome outcome) {
    m_model.accept();
    done(outcome);
}

}  // namespace mv
