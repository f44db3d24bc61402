#pragma once

#include <QDialog>

#include "forms/InputCheck.h"
#include "forms/NumberInput.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mv {

class Questions;
class WindowSystem;

// The numeric input dialog: modal, fixed in size, without close, minimise or maximise boxes,
// centred on the screen at its first showing. InputCheck holds its rules.
class FormInputCheck : public QDialog, public NumberInput {
    Q_OBJECT
  public:
    // windows, when given, is asked to frame the dialog without window boxes.
    explicit FormInputCheck(Questions& questions, WindowSystem* windows = nullptr,
                            QWidget* parent = nullptr);

    // Shows the dialog modally; the confirmed number or CancelValue.
    double InputCheckBox(double min, double max, double ini, double increment,
                         const std::string& msg, const std::string& title) override;

  public slots:
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void showText();
    void cmdEnter();

    InputCheck m_model;
    WindowSystem* m_windows = nullptr;
    QLineEdit* m_txtInput = nullptr;
    QPushButton* m_cmdEnter = nullptr;
    QLabel* m_lblmsg = nullptr;
    QLabel* m_lblminV = nullptr;
    QLabel* m_lblmaxv = nullptr;
    bool m_placed = false;
};

}  // namespace mv
