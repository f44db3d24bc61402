#include "ui/FormMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include "run/App.h"
#include "app/DebugLog.h"
#include "measurement/LogLines.h"
#include "tools/ExecuteFile.h"
#include "ui/FormPopup.h"
#include "ui/FormInputCheck.h"
#include "ui/FormHistory.h"
#include "ui/FormOption.h"
#include "ui/FormOverlay.h"
#include "ui/FormVersion.h"
#include "ui/GraphWidget.h"
#include "ui/LogView.h"
#include "forms/MainLayout.h"
#include "ui/QtPicture.h"
#include "ui/QtText.h"
#include "ui/UiFont.h"

namespace mv {
namespace {

using namespace layout;

// How long the busy pointer shows while the support site opens.
constexpr int kSiteWaitMs = 500;

QLabel* label(QWidget* parent, const char* name, const char* text, int x, int y, int width = 0,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(align);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->adjustSize();
    l->move(x, y);
    if (width > 0) {
        l->resize(width, l->height());
    }
    return l;
}

QFrame* line(QWidget* parent, const char* name, int y) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(kSeparatorX1, y, kSeparatorX2 - kSeparatorX1, 1);
    f->setAutoFillBackground(true);
    return f;
}

// A frame with its caption set into the top edge, so the rows keep their places inside it.
class CaptionFrame : public QWidget {
  public:
    CaptionFrame(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int edge = fm.height() / 2;
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(0, edge, width() - 1, height() - edge - 1);
        const QRect caption(6, 0, fm.horizontalAdvance(m_caption) + 4, fm.height());
        p.fillRect(caption, palette().window());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(caption, Qt::AlignCenter, m_caption);
    }

  private:
    QString m_caption;
};

void place(QWidget* w, const LayoutRect& r) {
    w->setGeometry(r.x, r.y, r.width, r.height);
}

}  // namespace

FormMain::FormMain(App& app, FormPopup& popup, std::function<void()> endProcess)
    : m_app(app), m_popup(popup) {
    setObjectName(QStringLiteral("FormMain"));
    setFont(windowFont());
    m_overlay = std::make_unique<FormOverlay>();
    m_controller = std::make_unique<MainController>(app, *this, std::move(endProcess));
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->installEventFilter(this);
    setCentralWidget(m_client);
    buildPanel(m_client);
    buildMenus();
    m_controller->txtLog().setOnChange([this] { logChanged(); });
    m_controller->lblCapture().setListener([this](int index, const std::string& caption) {
        // Sized to what it reads, as the reading's digits arrive.
        m_capture[index]->setText(qtText(caption));
        m_capture[index]->adjustSize();
        m_capture[index]->repaint();
    });
    resize(kInitialOuterWidth,
           menuBar()->sizeHint().height() + kInitialOuterHeight - kNonClientHeight);
}

FormMain::~FormMain() {
    // The dialogs bind the controller's state: they go first.
    m_options.reset();
    m_inputCheck.reset();
    m_controller->txtLog().setOnChange({});
    m_controller->lblCapture().setListener({});
    // The graph widget lets go of the controller's graph when it goes: before the controller.
    delete takeCentralWidget();
}

void FormMain::buildPanel(QWidget* client) {
    m_frame1 = new CaptionFrame(QStringLiteral("測定状況"), client);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    place(m_frame1, kFrame1);
    const char* columns[] = {"時 刻", "Lv", "Exp", "両"};
    const char* columnNames[] = {"lblTime_t", "lblLv_t", "lblExp_t", "lblMoney_t"};
    for (int i = 0; i < 4; ++i) {
        label(m_frame1, columnNames[i], columns[i], kColumnCaptionX[i], kPanelHeaderY, 0,
              Qt::AlignLeft | Qt::AlignVCenter, true);
    }
    const char* rows[] = {"開始：", "最終：", "増加："};
    const char* rowNames[] = {"lblStart_t", "lblEnd_t", "lblElapse_t"};
    const char* prefixes[] = {"lblStart", "lblEnd", "lblElapse"};
    for (int r = 0; r < 3; ++r) {
        label(m_frame1, rowNames[r], rows[r], kRowCaptionX, kPanelRowY[r], 0,
              Qt::AlignLeft | Qt::AlignVCenter, true);
        const std::string p = prefixes[r];
        label(m_frame1, (p + "Time").c_str(), "", kTimeX, kPanelRowY[r], kTimeW,
              Qt::AlignRight | Qt::AlignVCenter);
        label(m_frame1, (p + "Lv").c_str(), "", kLvX, kPanelRowY[r], kLvW, Qt::AlignCenter);
        label(m_frame1, (p + "Exp").c_str(), "", kExpX, kPanelRowY[r], kExpW,
              Qt::AlignRight | Qt::AlignVCenter);
        label(m_frame1, (p + "Money").c_str(), "", kMoneyX, kPanelRowY[r], kMoneyW,
              Qt::AlignRight | Qt::AlignVCenter);
    }
    m_lines = {line(m_frame1, "Line1", kSeparatorY[0]), line(m_frame1, "Line2", kSeparatorY[0] + 1),
               line(m_frame1, "Line3", kSeparatorY[1]),
               line(m_frame1, "Line4", kSeparatorY[1] + 1)};

    m_tempStop = new QPushButton(QStringLiteral("一時停止"), client);
    m_tempStop->setObjectName(QStringLiteral("cmdTempStop"));
    place(m_tempStop, kTempStop);
    connect(m_tempStop, &QPushButton::clicked, this, [this] { m_controller->cmdTempStop(); });

    const char* captions[] = {"Lv読込→", "Exp読込→", "両読込→"};
    for (int i = 0; i < kAreaCount; ++i) {
        const std::string n = std::to_string(i);
        label(client, ("lblCapture_t" + n).c_str(), captions[i], kCaptureCaptionX[i], kCaptionRowY);
        m_capture[i] =
            label(client, ("lblCapture" + n).c_str(), "", kCaptureValueX[i], kCaptionRowY);
        m_preview[i] = new QLabel(client);
        m_preview[i]->setObjectName(qtText("picCapture" + n));
        // White behind the pictures, from the palette: a style sheet would bring the style
        // sheet machinery into the start-up for three plain backgrounds.
        QPalette white = m_preview[i]->palette();
        white.setColor(QPalette::Window, Qt::white);
        m_preview[i]->setPalette(white);
        m_preview[i]->setAutoFillBackground(true);
        place(m_preview[i], kPreview[i]);
    }

    QLabel* header = label(client, "lblLog_t", kLogHeaderLine, kLogHeader.x, kLogHeader.y);
    place(header, kLogHeader);
    m_log = new QPlainTextEdit(client);
    m_log->setObjectName(QStringLiteral("txtLog"));
    m_log->setReadOnly(true);
    m_log->setUndoRedoEnabled(false);  // the log is only ever appended to
    // The lines start under the header label's text.
    m_log->document()->setDocumentMargin(2);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_log->setGeometry(kLogX, kLogTop, kLogWidth, 100);
    m_status = new QLabel(client);
    m_status->setObjectName(QStringLiteral("lblStatusLine"));
    // The player may copy the estimate, as the log box's lines.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_debug = new QFrame(client);
    m_debug->setObjectName(QStringLiteral("frmDebug"));
    m_debug->setFrameShape(QFrame::NoFrame);
    m_debug->resize(kDebugWidth, kDebugHeight);
    m_cmdCapture = new QPushButton(QStringLiteral("キャプチャ"), m_debug);
    m_cmdCapture->setObjectName(QStringLiteral("cmdCapture"));
    m_cmdCapture->setGeometry(0, 4, 81, 29);
    connect(m_cmdCapture, &QPushButton::clicked, this, [this] { m_controller->cmdCapture(); });
    m_cmdRecognize = new QPushButton(QStringLiteral("認 識"), m_debug);
    m_cmdRecognize->setObjectName(QStringLiteral("cmdRecognize"));
    m_cmdRecognize->setGeometry(88, 4, 81, 29);
    connect(m_cmdRecognize, &QPushButton::clicked, this, [this] { m_controller->cmdRecognize(); });
    m_lblElapse = label(m_debug, "lblElapse", "0.000秒", 180, 12);

    m_graph = new GraphWidget(client, m_controller->graph());
    m_graph->setObjectName(QStringLiteral("frmGraph"));
    m_graph->move(kGraphX, kGraphY);
}

void FormMain::buildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QWidget* menu, const char* name, const char* text,
                       std::function<void()> handler) {
        auto* a = new QAction(QString::fromUtf8(text), menu);
        a->setObjectName(QString::fromLatin1(name));
        menu->addAction(a);
        if (handler) {
            connect(a, &QAction::triggered, this, [h = std::move(handler)] { h(); });
        } else {
            // Its window or tool is not part of this build.
            a->setEnabled(false);
        }
        return a;
    };
    QMenu* file = bar->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("menuFile"));
    item(file, "menuPatternSave", "パターン保存", [this] { m_controller->menuPatternSave(); });
    item(file, "menuEnd", "終了", [this] { m_controller->menuEnd(); });
    item(bar, "menuOption", "設定", [this] { m_controller->menuOption(); });
    item(bar, "menuRun", "開始", [this] { m_controller->menuRun(); });
    item(bar, "menuStop", "停止", [this] { m_controller->menuStop(); });
    QMenu* tools = bar->addMenu(QStringLiteral("ツール"));
    tools->setObjectName(QStringLiteral("menuTool"));
    item(tools, "menuRandomOne", "らんだまーオンリーONE",
         [this] { m_controller->menuRandomOne(numberInput()); });
    item(tools, "menuRandomSome", "らんだまーステキなサムシング",
         [this] { m_controller->menuRandomSome(numberInput()); });
    item(tools, "menuHistory", "記録を見る", [this] { m_controller->menuHistory(); });
    item(tools, "menuPrtScr", "プリントスクリーン", [this] { m_controller->menuPrtScr(); });
    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("menuHelp"));
    item(help, "menuQuick", "クイックリファレンス", [this] { m_controller->menuQuick(); });
    item(help, "menuHowToUse", "使用方法", [this] { m_controller->menuHowToUse(); });
    item(help, "menuReadMe", "よんで！", [this] { m_controller->menuReadMe(); });
    item(help, "menuOperatingInfo", "実行環境調査", [this] { m_controller->menuOperatingInfo(); });
    item(help, "menuVersion", "バージョン情報...", [this] { m_controller->menuVersion(); });
}

void FormMain::showVersionDialog() {
    FormVersion dialog(
        m_app.AppVersion,
        [this](const std::string& url) {
            ExecuteUrl(m_app, url, kSiteWaitMs, [this](bool busy) { setBusyPointer(busy); });
        },
        this);
    dialog.exec();
}

QAction* FormMain::menuAction(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

QWidget* FormMain::control(const char* name) const {
    return findChild<QWidget*>(QString::fromLatin1(name));
}

int FormMain::clientWidth() const {
    return width();
}

int FormMain::clientHeight() const {
    return height() -
           (menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height());
}

void FormMain::setCaption(const std::string& caption) {
    setWindowTitle(qtText(caption));
}

void FormMain::menuStateChanged() {
    const MainMenuState& s = m_controller->menuState();
    QAction* run = menuAction("menuRun");
    run->setEnabled(s.runEnabled);
    run->setText(qtText(s.runCaption));
    menuAction("menuStop")->setEnabled(s.stopEnabled);
    m_tempStop->setStyleSheet(s.tempStopRed ? QStringLiteral("background-color: rgb(255, 0, 0);")
                                            : QString());
    // Logging started or stopped: the status line shows its figures only while it runs.
    showStatusLine();
}

void FormMain::showStatusLine() {
    m_status->setText(qtText(m_controller->statusLineText()));
}

void FormMain::panelChanged() {
    const ResultPanel& p = m_controller->measurement().panel();
    auto set = [this](const char* name, const std::string& text) {
        if (auto* l = m_frame1->findChild<QLabel*>(QString::fromLatin1(name))) {
            l->setText(qtText(text));
        }
    };
    set("lblStartTime", p.StartTime);
    set("lblStartLv", p.StartLv);
    set("lblStartExp", p.StartExp);
    set("lblStartMoney", p.StartMoney);
    set("lblEndTime", p.EndTime);
    set("lblEndLv", p.EndLv);
    set("lblEndExp", p.EndExp);
    set("lblEndMoney", p.EndMoney);
    set("lblElapseTime", p.ElapseTime);
    set("lblElapseLv", p.ElapseLv);
    set("lblElapseExp", p.ElapseExp);
    set("lblElapseMoney", p.ElapseMoney);
    m_frame1->repaint();
    showStatusLine();
}

void FormMain::showPreview(int area, const Picture& picture) {
    if (area < 0 || area >= kAreaCount) {
        return;
    }
    QLabel* box = m_preview[area];
    if (picture.empty()) {
        box->clear();
        box->resize(kPreview[area].width, kPreview[area].height);
    } else {
        box->setPixmap(qtPixmap(picture));
        box->resize(picture.width(), picture.height());
    }
    box->repaint();
}

void FormMain::showWindow() {
    show();
    raise();
    activateWindow();
}

void FormMain::debugStripChanged() {
    const DebugStripState& d = m_controller->debugStrip();
    m_cmdCapture->setEnabled(d.buttonsEnabled);
    m_cmdRecognize->setEnabled(d.buttonsEnabled);
    m_lblElapse->setText(qtText(d.lblElapse));
    m_lblElapse->adjustSize();
    m_debug->repaint();
}

void FormMain::previewsVisible(bool visible) {
    for (QLabel* p : m_preview) {
        p->setVisible(visible);
    }
}

void FormMain::redrawGraphFrame() {
    m_graph->GraphFrameDisplay();
}

void FormMain::setBusyPointer(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void FormMain::resetPopupSize() {
    m_popup.resetSize();
}

void FormMain::closeWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible()) {
            w->close();
        }
    }
    // The final unload step follows; the window is gone from the screen meanwhile.
    hide();
}

OverlayView& FormMain::overlayView() {
    return *m_overlay;
}

void FormMain::DebugItemDisplay(bool dispMode) {
    ErrorTrap trap;
    trap.guard([&] {
        const DebugItems d = planDebugItems(dispMode, clientHeight(), m_app.extended.StatusLine);
        m_debug->setVisible(d.visible);
        m_status->setVisible(m_app.extended.StatusLine);
        place(m_status, d.statusLine);
        previewsVisible(d.visible);
        if (d.visible) {
            m_debug->move(d.debugStrip.x, d.debugStrip.y);
        }
        m_log->resize(m_log->width(), std::max(d.logHeight, 0));
        m_debug->repaint();
    });
    trap.finish(m_app, "DebugItemDisplay");
}

void FormMain::resizeStep() {
    if (isMinimized() || m_resizing) {
        return;
    }
    ErrorTrap trap;
    trap.guard([&] {
        const ResizePlan plan = planResize(clientWidth(), clientHeight(), m_app.settings.Graph);
        if (plan.fixHeight || plan.outerWidth > 0) {
            m_resizing = true;
            resize(plan.outerWidth > 0 ? plan.outerWidth : width(),
                   plan.fixHeight ? height() - clientHeight() + plan.clientHeight : height());
            m_resizing = false;
        }
        m_graph->setVisible(plan.graphVisible);
        if (plan.graphVisible) {
            m_graph->setGeometry(plan.graph.x, plan.graph.y, plan.graph.width, plan.graph.height);
            redrawGraphFrame();
        }
        const QPalette pal = palette();
        for (int i = 0; i < 4; ++i) {
            QPalette lp = m_lines[i]->palette();
            lp.setColor(QPalette::Window, pal.color(i % 2 == 0 ? QPalette::Dark : QPalette::Light));
            m_lines[i]->setPalette(lp);
        }
        m_log->resize(kLogWidth, m_log->height());
    });
    trap.finish(m_app, "Form_Resize");
    DebugItemDisplay(m_app.DebugMode);
    DebugLog(m_app, "Resaizing Form ･･･ End ");
}

void FormMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    resizeStep();
}

void FormMain::closeEvent(QCloseEvent* event) {
    // The closing steps never refuse; they end the process themselves.
    event->accept();
    m_controller->closeProgram();
}

void FormMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_controller->activated();
    }
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_client) {
        return QMainWindow::eventFilter(watched, event);
    }
    // A press that a label passed on is the label's click, not one on the background.
    if (event->type() == QEvent::MouseButtonPress &&
        !m_client->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        DebugLog(m_app, "Click : Window Refresh ");
        m_frame1->repaint();
        m_graph->repaint();
        repaint();
    } else if (event->type() == QEvent::Paint) {
        // The etched edge under the menu bar.
        QPainter p(m_client);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, m_client->width(), 0);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, 1, m_client->width(), 1);
    }
    return QMainWindow::eventFilter(watched, event);
}

void FormMain::logChanged() {
    followLogBox(*m_log, m_controller->txtLog());
    QTextCursor c = m_log->textCursor();
    c.movePosition(QTextCursor::End);
    m_log->setTextCursor(c);
    m_log->ensureCursorVisible();
    m_log->repaint();
}

}  // namespace mv

namespace mv {

NumberInput& FormMain::numberInput() {
    if (!m_inputCheck) {
        m_inputCheck =
            std::make_unique<FormInputCheck>(*m_app.ports.questions, m_app.ports.windows, this);
    }
    return *m_inputCheck;
}

void FormMain::showOptions() {
    if (!m_options) {
        m_options = std::make_unique<FormOption>(m_app, *m_controller, numberInput(), this);
    }
    m_options->open();
}

void FormMain::showHistory() {
    if (!m_history) {
        m_history = std::make_unique<FormHistory>(m_app, this);
    } else {
        m_history->refresh();
    }
    m_history->show();
    m_history->raise();
    m_history->activateWindow();
}

void FormMain::rateLogChanged() {
    // Today's total takes the new record in at once, not at the next tick.
    showStatusLine();
    if (m_history && m_history->isVisible()) {
        m_history->refresh();
    }
}

void FormMain::setWindowWidth(int width) {
    resize(width, height());
}

void FormMain::graphBufferDropped() {
    m_graph->update();
}

}  // namespace mv
