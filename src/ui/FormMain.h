#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "forms/MainController.h"

class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mv {

struct App;
class FormHistory;
class FormInputCheck;
class FormOption;
class FormOverlay;
class FormPopup;
class GraphWidget;
class NumberInput;

// The main window: the result panel, the temporary stop, the read values with their previews,
// the log box and the rate graph, and the menu bar with every command. Its procedures live in
// MainController; this class lays the controls out and mirrors the controller's state.
class FormMain : public QMainWindow, public MainView {
    Q_OBJECT
  public:
    // endProcess runs after the final unload step and ends the process.
    FormMain(App& app, FormPopup& popup, std::function<void()> endProcess);
    ~FormMain() override;

    MainController& controller() { return *m_controller; }
    // The one numeric input dialog of the program.
    NumberInput& numberInput();
    // The options dialog once "設定" has opened it; nullptr before.
    FormOption* options() const { return m_options.get(); }
    int clientWidth() const;
    int clientHeight() const;

    // The controls, by the names the program gives them.
    QAction* menuAction(const char* name) const;
    QWidget* control(const char* name) const;

    // MainView
    void setCaption(const std::string& caption) override;
    void menuStateChanged() override;
    void debugStripChanged() override;
    void showWindow() override;
    void panelChanged() override;
    void showPreview(int area, const Picture& picture) override;
    void previewsVisible(bool visible) override;
    void redrawGraphFrame() override;
    void setBusyPointer(bool busy) override;
    void resetPopupSize() override;
    void closeWindows() override;
    void showVersionDialog() override;
    void showOptions() override;
    void showHistory() override;
    void rateLogChanged() override;
    FormHistory* history() const { return m_history.get(); }

    // DebugItemDisplay: shows or hides the debug strip and the previews and fits the log box.
    void DebugItemDisplay(bool dispMode) override;
    int windowWidth() const override { return width(); }
    void setWindowWidth(int width) override;
    void graphBufferDropped() override;
    OverlayView& overlayView() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildPanel(QWidget* client);
    void buildMenus();
    void resizeStep();
    void logChanged();
    void showStatusLine();

    App& m_app;
    FormPopup& m_popup;
    QWidget* m_client = nullptr;
    QWidget* m_frame1 = nullptr;
    QPushButton* m_tempStop = nullptr;
    std::array<QLabel*, 3> m_capture{};
    std::array<QLabel*, 3> m_preview{};
    QPlainTextEdit* m_log = nullptr;
    QLabel* m_status = nullptr;
    QFrame* m_debug = nullptr;
    QPushButton* m_cmdCapture = nullptr;
    QPushButton* m_cmdRecognize = nullptr;
    QLabel* m_lblElapse = nullptr;
    GraphWidget* m_graph = nullptr;
    std::array<QFrame*, 4> m_lines{};
    // Made before the controller, which places it, and destroyed after it.
    std::unique_ptr<FormOverlay> m_overlay;
    std::unique_ptr<MainController> m_controller;
    std::unique_ptr<FormInputCheck> m_inputCheck;
    std::unique_ptr<FormOption> m_options;
    std::unique_ptr<FormHistory> m_history;
    bool m_resizing = false;
};

}  // namespace mv
