/*
 * Builds the options dialog from the table optionItems() and keeps its widgets in step with
 * OptionModel. A user's action arrives as a Qt signal or through eventFilter, runs a model method
 * inside act(), and then showState() writes the model's state back into the widgets, so the
 * widgets hold no settings of their own. m_bound ties each table item to its widget and is what
 * showState and eventFilter search. The constructor builds the widgets but does not fill them: the
 * values first appear when the Show event refreshes the model.
 */
#include "ui/FormOption.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTabBar>
#include <QVBoxLayout>

#include "run/App.h"
#include "forms/PatternCapture.h"
#include "ui/FormAreaPicker.h"
#include "platform/WindowSystem.h"
#include "ui/FormDigitLearning.h"
#include "ui/QtPicture.h"
#include "ui/QtText.h"
#include "ui/UiFont.h"
#include "ui/DialogFrame.h"

namespace mv {
namespace {

// With the header's numbers this gives 8 * 2 + 560 = 576 wide and, on the next line, 40 + 330 + 8
// = 378 high.
constexpr int kWidth = FormOption::kStripX * 2 + FormOption::kStripWidth;
constexpr int kHeight = FormOption::kStripY + FormOption::kStripHeight + 8;
constexpr int kTabHeight = 21;
constexpr int kButtonWidth = 60, kButtonHeight = 25;

// The tab texts: a blank and an ideographic space about the first two names, a blank about the
// last two.
const char* const kTabTexts[kOptionPageCount] = {" 　基本設定　 ", " 　拡張設定　 ",
                                                 " 自動起動設定 ", " 認識領域設定 "};

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression.
template <class W>
W* named(W* w, const std::string& name) {
    w->setObjectName(QString::fromStdString(name));
    return w;
}

// The open-file dialog's program filter: folders and executable files.
class ProgramFilter : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setActive(bool active) {
        m_active = active;
        // Makes the proxy test the rows it already holds again; without it a change of filter
        // would leave the list as it was.
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        // With the filter off, or over a source that is not a file system model, each row passes.
        if (!m_active || !files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders stay in the list so that the user can still walk through them to a program.
        return info.isDir() || info.isExecutable();
    }

  private:
    bool m_active = true;
};

// A left click on a number label, or Enter or Space while it has the focus.
bool opensInput(QEvent* event) {
    // The release counts, not the press. The cast below is valid only after this check of the
    // event's type.
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

// The model gets this dialog as its OptionView. m_groups has one slot per control from the start,
// because buildItem indexes it by control number; slots of controls without radio buttons stay
// null.
FormOption::FormOption(App& app, OptionHost& host, NumberInput& numbers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_app(app),
      m_model(app, host, numbers, *this),
      m_groups(optionControls().size(), nullptr) {
    setObjectName(QStringLiteral("FormOption"));
    setWindowTitle(QStringLiteral("オプション"));
    setFont(windowFont());
    setModal(false);
    setFixedSize(kWidth, kHeight);
    buildTop();
    buildPages();
    // Has to follow buildPages, since it indexes m_pages.
    showPage(m_model.page());
}

FormOption::~FormOption() = default;

void FormOption::buildTop() {
    // handler is a pointer to an OptionModel method. Running it through act() means that whatever
    // a button changes in the model shows in the fields at once.
    auto button = [this](const char* name, const char* text, int x, auto handler) {
        auto* b = named(new QPushButton(QString::fromUtf8(text), this), name);
        // Push buttons in a QDialog are auto-default otherwise, and Enter in a text box would then
        // press one of them.
        b->setAutoDefault(false);
        b->setGeometry(x, 8, kButtonWidth, kButtonHeight);
        connect(b, &QPushButton::clicked, this,
                [this, handler] { act([&] { (m_model.*handler)(); }); });
    };
    button("cmdInit", "初期化", 8, &OptionModel::cmdInit);
    auto* note =
        named(new QLabel(QStringLiteral("保存しないと次回起動時に設定が引継がれません。"), this),
              "lblSave");
    // Fills the gap between the buttons: 576 - 76 - 3 * 64 - 4 = 304 wide, so it ends at x = 380,
    // just where cmdLoad begins (508 - 2 * 64).
    note->setGeometry(76, 8, kWidth - 76 - 3 * (kButtonWidth + 4) - 4, kButtonHeight);
    note->setAlignment(Qt::AlignCenter);
    const int right = kWidth - 8 - kButtonWidth;
    button("cmdLoad", "読 込", right - 2 * (kButtonWidth + 4), &OptionModel::cmdLoad);
    button("cmdSave", "保 存", right - (kButtonWidth + 4), &OptionModel::cmdSave);
    button("cmdEnd", "戻 る", right, &OptionModel::cmdEnd);
}

void FormOption::buildPages() {
    // Created before the tab bar and the page frames, so it lies beneath these siblings. It starts
    // 1 px above the tabs' lower edge, at y = 40 + 21 - 1 = 60, which joins the tabs to its
    // border.
    auto* panel = named(new QFrame(this), "tabOptionPanel");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(kStripX, kStripY + kTabHeight - 1, kStripWidth,
                       kStripHeight - kTabHeight + 1);
    m_tabs = named(new QTabBar(this), "tabOption");
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    for (int p = 0; p < kOptionPageCount; ++p) {
        const int t = m_tabs->addTab(QString::fromUtf8(kTabTexts[p]));
        m_tabs->setTabData(t, QStringLiteral("tab%1").arg(p + 1));
    }
    m_tabs->setGeometry(kStripX, kStripY, kStripWidth, kTabHeight);
    // Connected only after the tabs are added: the first addTab already emits currentChanged, and
    // showPage would then index m_pages while it is still empty.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int page) {
        m_model.tabOption(page);
        showPage(page);
    });

    std::vector<QVBoxLayout*> rows;
    for (int p = 0; p < kOptionPageCount; ++p) {
        auto* frame = named(new QFrame(this), "frmOption" + std::to_string(p));
        frame->setFrameShape(QFrame::NoFrame);
        frame->setGeometry(kStripX + 1, kStripY + 21, kStripWidth - 3, kStripHeight - 29);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(10, 8, 10, 8);
        column->setSpacing(4);
        m_pages.push_back(frame);
        rows.push_back(column);
    }
    // A new line starts whenever page or row differs from the item before, so items of one row
    // must stand next to each other in the table. Items at (page 0, row 0), (0, 0) and (0, 1) give
    // two lines, the first with two widgets. The stretch added to a finished line keeps its
    // widgets packed to the left.
    int page = -1, row = -1;
    QHBoxLayout* line = nullptr;
    for (const OptionItem& item : optionItems()) {
        if (item.page != page || item.row != row || !line) {
            if (line)
                line->addStretch();
            line = new QHBoxLayout;
            line->setSpacing(4);
            rows[item.page]->addLayout(line);
            page = item.page;
            row = item.row;
        }
        QWidget* w = buildItem(item, m_pages[item.page]);
        line->addWidget(w);
        // Keeps a pointer to the table's item, as the button handlers keep a reference, so the
        // table must stay in place for as long as the dialog lives.
        m_bound.push_back({&item, w});
    }
    // The last line has no following item to finish it, so it gets its stretch here.
    if (line)
        line->addStretch();
    // Takes up the spare height below the rows, which keeps them at the top of the page.
    for (QVBoxLayout* column : rows)
        column->addStretch();
}

// Creates the widget for one item and connects it to the model. On the way it also fills m_groups,
// m_pictures and the two label pointers that showState needs. Number and Text widgets start empty,
// since their content comes from the model.
QWidget* FormOption::buildItem(const OptionItem& item, QWidget* page) {
    const QString text = qtText(item.text);
    const int control = item.control;
    switch (item.kind) {
        case ItemKind::Number: {
            auto* l = named(new QLabel(page), item.name);
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setMinimumWidth(40);
            l->setCursor(Qt::PointingHandCursor);
            l->setAutoFillBackground(true);
            l->setBackgroundRole(QPalette::Base);
            // Reachable with the keyboard too: Tab to it, Enter or Space opens the input.
            l->setFocusPolicy(Qt::StrongFocus);
            // A QLabel has no signal for a click, so clicks, keys and focus changes of a number
            // field reach the model through eventFilter.
            l->installEventFilter(this);
            return l;
        }
        case ItemKind::Check: {
            auto* c = named(new QCheckBox(text, page), item.name);
            // clicked comes only from the user, while toggled would also fire on the setChecked in
            // showState and send the model's own value back to it.
            connect(c, &QCheckBox::clicked, this,
                    [this, control](bool on) { act([&] { m_model.checkClick(control, on); }); });
            return c;
        }
        case ItemKind::Text: {
            auto* e = named(new QLineEdit(page), item.name);
            e->setMinimumWidth(item.name == "txtSaveFile" ? 120 : 260);
            // textEdited, unlike textChanged, stays silent when showState calls setText, so a
            // refresh does not count as typing.
            connect(e, &QLineEdit::textEdited, this, [this, control](const QString& typed) {
                act([&] { m_model.textChange(control, typed.toStdString()); });
            });
            // Enter takes the text as leaving the box does, and nothing more.
            connect(e, &QLineEdit::returnPressed, this,
                    [this, control] { act([&] { m_model.textLostFocus(control); }); });
            // Lets eventFilter see the FocusOut that ends an entry.
            e->installEventFilter(this);
            return e;
        }
        case ItemKind::Option: {
            auto* r = named(new QRadioButton(text, page), item.name);
            // The first radio button of a control creates its group. Radio buttons with the same
            // parent would otherwise exclude each other even when they belong to different
            // controls on the page.
            if (!m_groups[control])
                m_groups[control] = new QButtonGroup(this);
            // The choice becomes the button's id, which showState compares with the model's
            // selected value.
            m_groups[control]->addButton(r, item.choice);
            connect(r, &QRadioButton::clicked, this, [this, control, choice = item.choice] {
                act([&] { m_model.optionClick(control, choice); });
            });
            return r;
        }
        case ItemKind::Button: {
            auto* b = named(new QPushButton(text, page), item.name);
            b->setAutoDefault(false);
            // The picker's button came later than the page's fixed widths: its text is longer.
            b->setFixedWidth(item.action == ItemAction::PickAreas
                                 ? std::max(kButtonWidth, b->sizeHint().width())
                                 : kButtonWidth);
            // The first three actions return before act(): testCapture only fills the pictures,
            // pickAreas calls act() itself, and the learning dialog runs modally with nothing to
            // show afterwards. The two browse actions change model text and so need the refresh.
            connect(b, &QPushButton::clicked, this, [this, &item] {
                if (item.action == ItemAction::TestCapture) {
                    testCapture();
                    return;
                }
                if (item.action == ItemAction::PickAreas) {
                    pickAreas();
                    return;
                }
                if (item.action == ItemAction::LearnDigits) {
                    FormDigitLearning learning(m_app, this);
                    learning.exec();
                    return;
                }
                act([&] {
                    if (item.action == ItemAction::BrowseSaveFolder)
                        m_model.cmdSaveFolder();
                    if (item.action == ItemAction::BrowseStartUp)
                        m_model.cmdStartUp(item.actionIndex);
                });
            });
            return b;
        }
        case ItemKind::Picture: {
            auto* p = named(new QLabel(page), item.name);
            p->setFrameStyle(QFrame::Box | QFrame::Plain);
            p->setFixedSize(90, 22);
            // The position in this list is the area number testCapture uses, so the table must
            // list the pictures in the order of the areas.
            m_pictures.push_back(p);
            return p;
        }
        case ItemKind::Label:
            break;
    }

    auto* l = named(new QLabel(text, page), item.name);
    l->setMinimumWidth(l->sizeHint().width());  // a caption is never cut
    if (!item.toolTip.empty())
        l->setToolTip(qtText(item.toolTip));
    // showState writes to this label and the next one on each run, so the table has to contain
    // items with both names.
    if (item.name == "lblSaveCsv")
        m_lblSaveCsv = l;
    if (item.name == "lblSaveFile_u")
        m_lblSaveFileU = l;
    return l;
}

template <class F>
void FormOption::act(F&& f) {
    // The refresh follows even when the model turns the action down. A check box that Qt has
    // already toggled on the click then goes back to the model's value.
    f();
    showState();
}

void FormOption::showState() {
    for (const Bound& b : m_bound) {
        // A negative control number marks an item without state in the model, such as a plain
        // caption; it must not reach state().
        if (b.item->control < 0)
            continue;
        const OptionModel::ControlState& s = m_model.state(b.item->control);
        switch (b.item->kind) {
            case ItemKind::Number:
                static_cast<QLabel*>(b.widget)->setText(qtText(s.text));
                break;
            case ItemKind::Check:
                static_cast<QCheckBox*>(b.widget)->setChecked(s.checked);
                break;
            case ItemKind::Text:
                // This runs after each typed character. Setting an equal text again would move the
                // cursor to the end, so somebody typing in the middle of a word would be thrown
                // out of place.
                if (auto* e = static_cast<QLineEdit*>(b.widget); e->text() != qtText(s.text))
                    e->setText(qtText(s.text));
                break;
            default:
                break;
        }
    }
    for (std::size_t c = 0; c < m_groups.size(); ++c) {
        QButtonGroup* group = m_groups[c];
        if (!group)
            continue;
        const int selected = m_model.state(static_cast<int>(c)).selected;
        // An exclusive group cannot show "none": let go of it while clearing.
        group->setExclusive(false);
        // If selected matches none of the ids, all buttons of the group end up off.
        for (QAbstractButton* b : group->buttons())
            b->setChecked(group->id(b) == selected);
        group->setExclusive(true);
    }
    m_lblSaveCsv->setText(qtText(m_model.lblSaveCsv()));
    m_lblSaveFileU->setText(qtText(m_model.lblSaveFile_u()));
}

void FormOption::showPage(int page) {
    // A page number outside the range, such as -1, hides all the pages.
    for (int p = 0; p < kOptionPageCount; ++p)
        m_pages[p]->setVisible(p == page);
}

void FormOption::testCapture() {
    const auto pictures = patternCapture(m_app);
    // Bounded by the number of areas and by the number of picture labels, so a table with fewer
    // pictures just shows fewer.
    for (int area = 0; area < kAreaCount && area < static_cast<int>(m_pictures.size()); ++area) {
        m_pictures[area]->setPixmap(qtPixmap(pictures[area]));
    }
    // The user brought the game to the front for the capture: back to the dialog.
    raise();
    activateWindow();
}

void FormOption::pickAreas() {
    FormAreaPicker picker(m_app, this);
    // exec() returns only when the picker closes. The refresh below runs for each outcome, not
    // just for an accepted one.
    const int outcome = picker.exec();
    // The fields show the rectangles "決 定" put into the settings.
    act([this] { m_model.refresh(); });
    // Learn is an extra result code of the picker. The fields are already up to date when the
    // learning dialog opens on top of them.
    if (outcome == FormAreaPicker::Learn) {
        FormDigitLearning learning(m_app, this);
        learning.exec();
    }
}

void FormOption::open() {
    for (QLabel* p : m_pictures)
        p->clear();
    // Showing a hidden dialog sends the Show event, whose handler refreshes the fields. If it is
    // already visible, this does nothing and the next two lines bring it to the front.
    show();
    raise();
    activateWindow();
}

void FormOption::reject() {
    // Escape, and the close that some window managers offer despite the hints, leave the
    // dialog as "戻 る" does; the closing program just closes it.
    if (m_app.Closing) {
        // The base version closes the dialog without asking the model.
        QDialog::reject();
        return;
    }
    // QDialog::reject() is not called on this path, so hiding is left to the model, which has
    // hideDialog() for it.
    act([this] { m_model.cmdEnd(); });
}

bool FormOption::event(QEvent* event) {
    // The native window exists by the time of the Show event, so winId() names the window that is
    // about to appear.
    if (event->type() == QEvent::Show)
        m_app.ports.windows->askForDialogFrame(WindowHandle{static_cast<std::uint64_t>(winId())});
    // Activation counts too, because settings can change while another window is in front, for
    // instance the learning dialog. The event still goes on to QDialog afterwards.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        act([this] { m_model.refresh(); });
    return QDialog::event(event);
}

void FormOption::changeEvent(QEvent* event) {
    keepDialogShown(*this, *event);
    QDialog::changeEvent(event);
}

bool FormOption::eventFilter(QObject* watched, QEvent* event) {
    for (const Bound& b : m_bound) {
        if (b.widget != watched)
            continue;
        // Shows which number field has the keyboard: the label swaps to the highlight colours on
        // FocusIn and back on FocusOut. The event is not consumed here.
        if (b.item->kind == ItemKind::Number &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            const bool focused = event->type() == QEvent::FocusIn;
            b.widget->setBackgroundRole(focused ? QPalette::Highlight : QPalette::Base);
            b.widget->setForegroundRole(focused ? QPalette::HighlightedText : QPalette::Text);
        }
        if (b.item->kind == ItemKind::Number && opensInput(event)) {
            // The new number shows at the refresh that follows the numeric dialog.
            act([&] {
                m_model.numberClick(b.item->control);
                m_model.refresh();
            });
            // Consumed, so that Enter or Space does not travel on from the label to the dialog's
            // key handling.
            return true;
        }
        // The model gets the finished text, but the event is passed on, since the line edit needs
        // its own FocusOut to stop the cursor.
        if (b.item->kind == ItemKind::Text && event->type() == QEvent::FocusOut)
            act([&] { m_model.textLostFocus(b.item->control); });
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void FormOption::keyPressEvent(QKeyEvent* event) {
    // No button is a default one, so Enter anywhere does nothing here; Ctrl+Tab and
    // Ctrl+Shift+Tab turn the pages as in any tabbed dialog.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Qt reports Shift+Tab as Key_Backtab, so both key codes have to be checked.
    if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // Going back adds one less than the page count instead of subtracting 1, which keeps the
        // remainder from turning negative. With four pages, back from page 0 gives (0 + 3) % 4 =
        // 3, and forward from page 3 gives (3 + 1) % 4 = 0.
        const int step = back ? kOptionPageCount - 1 : 1;
        // Emits currentChanged, so the model and the page frames follow just as they do after a
        // click on a tab.
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + step) % kOptionPageCount);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Blocks until the user has chosen and returns the folder's path. Cancelling gives nullopt, which
// the caller can tell apart from a path.
std::optional<std::string> FormOption::browseFolder(const std::string& guide) {
    QFileDialog dialog(this, qtText(guide));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

// start may name a folder or a file and only decides where the dialog opens. The result is the
// chosen path, or nullopt after a cancel.
std::optional<std::string> FormOption::openProgram(const std::string& title,
                                                   const std::string& start) {
    QFileDialog dialog(this, qtText(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Both name filters match all names; what sets them apart is ProgramFilter, switched by
    // comparing the selected filter with this exact text.
    const QString programs = QStringLiteral("アプリケーション (*)");
    dialog.setNameFilters({programs, QStringLiteral("All files (*)")});
    auto* filter = new ProgramFilter(&dialog);
    // A proxy model takes effect only in Qt's own dialog, which is why the native one is turned
    // off above.
    dialog.setProxyModel(filter);
    // The filter starts active, which agrees with the programs entry being first in the list, so
    // only later changes need handling.
    connect(&dialog, &QFileDialog::filterSelected, filter,
            [filter, programs](const QString& f) { filter->setActive(f == programs); });
    const QFileInfo at(QString::fromStdString(start));
    if (at.isDir()) {
        dialog.setDirectory(at.absoluteFilePath());
    } else {
        // For a file the dialog opens its folder with the file selected: "/opt/tool/run" gives the
        // folder "/opt/tool" and the name "run".
        dialog.setDirectory(at.absolutePath());
        dialog.selectFile(at.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace mv
