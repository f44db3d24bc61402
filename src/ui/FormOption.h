#pragma once

#include <QDialog>
#include <vector>

#include "forms/OptionModel.h"
#include "forms/OptionView.h"

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QTabBar;

namespace mv {

struct App;
class NumberInput;
class OptionHost;

// The options dialog "オプション": four buttons and a note on top, the tab strip with its four
// page frames below. The pages are built from optionItems(); OptionModel holds the rules.
// Created once, then shown and hidden; it blocks nothing and has no close box.
class FormOption : public QDialog, public OptionView {
    Q_OBJECT
  public:
    // The tab strip's place in the dialog; each page frame lies 1 px in from its left edge and
    // 21 px below its top, 3 px narrower and 29 px lower.
    static constexpr int kStripX = 8, kStripY = 40, kStripWidth = 560, kStripHeight = 330;

    FormOption(App& app, OptionHost& host, NumberInput& numbers, QWidget* parent = nullptr);
    ~FormOption() override;

    OptionModel& model() { return m_model; }
    // The main window's "設定": the test images cleared, the dialog shown without blocking.
    void open();
    // The controls again from the model.
    void showState();

    // OptionView
    void hideDialog() override { hide(); }
    std::optional<std::string> browseFolder(const std::string& guide) override;
    std::optional<std::string> openProgram(const std::string& title,
                                           const std::string& start) override;

  public slots:
    void reject() override;

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Bound {
        const OptionItem* item;
        QWidget* widget;
    };
    void buildTop();
    void buildPages();
    QWidget* buildItem(const OptionItem& item, QWidget* page);
    void showPage(int page);
    // "テスト": the areas of the window in front after ten seconds, into the page's images.
    void testCapture();
    // "画面から選ぶ", then "数字学習" when the picker asks for it.
    void pickAreas();
    // Runs a user's action on the model, then shows what it changed.
    template <class F>
    void act(F&& f);

    App& m_app;
    OptionModel m_model;
    QTabBar* m_tabs = nullptr;
    std::vector<QFrame*> m_pages;
    std::vector<Bound> m_bound;
    std::vector<QButtonGroup*> m_groups;  // by control, for option groups
    std::vector<QLabel*> m_pictures;
    QLabel* m_lblSaveCsv = nullptr;
    QLabel* m_lblSaveFileU = nullptr;
};

}  // namespace mv
