#pragma once

#include <QWidget>
#include <array>

#include "graph/GraphView.h"

class QLabel;

namespace mv {

// The main window's graph frame (frmGraph): paints the plain graph model and hands the
// clicks on its labels and plotting area back to it. The model's labels become QLabels with
// their tooltips; the plotting area paints the curves with the grid lines over them.
class GraphWidget : public QWidget {
    Q_OBJECT

  public:
    GraphWidget(QWidget* parent, GraphView& view);
    ~GraphWidget() override;

    // Lays the graph out for this widget's current size and draws the data: the frame
    // display the main window runs after sizing the frame and when it is activated.
    void GraphFrameDisplay();

    // The plotting area (picGraph), for tests that look at its pixels.
    QWidget* plotArea() const { return m_plot; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showModel();
    void click(QObject* target);

    GraphView& m_view;
    QWidget* m_plot = nullptr;
    std::array<QLabel*, 4> m_el{};
    std::array<QLabel*, 4> m_ml{};
    QLabel* m_et = nullptr;
    QLabel* m_mt = nullptr;
    std::array<QLabel*, 2> m_tl{};
    QLabel* m_tt = nullptr;
};

}  // namespace mv
