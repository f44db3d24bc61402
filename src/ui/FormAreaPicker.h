#pragma once

#include <QDialog>
#include <QImage>
#include <array>

#include "config/Settings.h"
#include "forms/AreaPicker.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace mv {

struct App;
class PickerCanvas;

// "画面から選ぶ": the game's client area copied once, drawn 1:1 or enlarged (Ctrl with the
// mouse wheel, + and -) in a scrolled view, the three areas as labelled rectangles to drag and
// resize; under it each area's pattern as the reading sees it and what it reads now, a line for
// "自動検出", "決 定" and "キャンセル". The dialog ends with one of its outcomes.
class FormAreaPicker : public QDialog {
    Q_OBJECT
  public:
    enum Outcome { Cancelled = QDialog::Rejected, Accepted = QDialog::Accepted, Learn = 2 };
    static constexpr int kPatternZoom = 4;

    explicit FormAreaPicker(App& app, QWidget* parent = nullptr);

    AreaPicker& model() { return m_model; }
    // Zooms around anchor, a point of the enlarged picture: it stays where it is in the view,
    // or with centre it comes to the middle of the view.
    void zoomTo(int zoom, QPoint anchor, bool centre);

  private:
    // A caption's click: its area selected and scrolled into view, the keys on the picture.
    void takeArea(int area);
    void showAreas();
    void autoDetect();
    void finish(Outcome outcome);

    AreaPicker m_model;
    QImage m_image;  // the model's picture, drawn from without a copy
    PickerCanvas* m_canvas = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_zoom = nullptr;
    std::array<QLabel*, kAreaCount> m_pattern{};
    std::array<QLabel*, kAreaCount> m_reading{};
    QLineEdit* m_values = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_learn = nullptr;
};

}  // namespace mv
