#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "forms/HistoryModel.h"
#include "history/HistoryLoader.h"

class QLabel;
class QProgressBar;
class QRadioButton;
class QTableWidget;

namespace mv {

struct App;
class HistoryChartWidget;

// "記録を見る": the rate logs by day, week or month as a bar chart with the hours logged, the
// totals of today, this week and this month, and the table of the periods shown. A window of
// its own beside the main window; the measurement goes on while it is open. The logs are read
// in the background, with a progress bar when that takes longer than a moment.
class FormHistory : public QWidget {
    Q_OBJECT
  public:
    explicit FormHistory(App& app, QWidget* parent = nullptr);

    // Reads the logs again (a record was written, or the window is shown anew).
    void refresh();
    const HistoryModel& model() const { return m_model; }

  private:
    void poll();
    void showModel();
    void copyTable();
    void saveImage();

    App& m_app;
    HistoryModel m_model;
    HistoryLoader m_loader;
    QTimer m_poll;
    int m_polls = 0;
    bool m_again = false;  // a refresh asked for while a reading runs
    HistoryChartWidget* m_chart = nullptr;
    std::array<QRadioButton*, 3> m_span{};
    std::array<QLabel*, 3> m_summary{};
    QTableWidget* m_table = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_notes = nullptr;
};

// The chart, painted from HistoryChart; hovering a bar shows its values.
class HistoryChartWidget : public QWidget {
    Q_OBJECT
  public:
    HistoryChartWidget(QWidget* parent, const HistoryModel& model);
    // The chart as a picture, as it is on the screen.
    QImage image();

  protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

  private:
    HistoryChart layout() const;
    const HistoryModel& m_model;
};

}  // namespace mv
