#pragma once

#include <QStringList>
#include <QWidget>

#include "forms/OverlayView.h"

namespace mv {

// The overlay's window "Mirvalto overlay": the status line's figures, a line each, in the
// program's font on a dark panel. Its controller places it; the window system makes it pass
// the clicks through and keeps it out of the task bar and the focus.
class FormOverlay : public QWidget, public OverlayView {
    Q_OBJECT
  public:
    static constexpr int kPadding = 6;

    FormOverlay();

    WindowHandle overlayWindow() override;
    WindowRect panelSize(const std::vector<std::string>& lines) override;
    void showOverlay(const WindowRect& rect, const std::vector<std::string>& lines,
                     int opacityPercent, bool translucent) override;
    void hideOverlay() override { hide(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QStringList m_lines;
    int m_alpha = 255;
};

}  // namespace mv
