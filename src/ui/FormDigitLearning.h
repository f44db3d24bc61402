#pragma once

#include <QDialog>
#include <array>

#include "config/Settings.h"
#include "forms/DigitLearning.h"

class QLabel;
class QLineEdit;

namespace mv {

struct App;

// "数字学習": the three areas captured from the game window, enlarged, ink dark on a light
// background as the reading sees them; the values the game shows typed beside them; "学習"
// learns them into the settings in memory and tells per area what came of it.
class FormDigitLearning : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kZoom = 4;
    static constexpr int kValueWidth = 120;  // room for "1,234,567,890"

    explicit FormDigitLearning(App& app, QWidget* parent = nullptr);

    const DigitLearning& model() const { return m_model; }

  private:
    void capture();
    void learn();
    void showAreas();

    DigitLearning m_model;
    std::array<QLabel*, kAreaCount> m_picture{};
    std::array<QLineEdit*, kAreaCount> m_value{};
    QLabel* m_result = nullptr;
};

}  // namespace mv
