#pragma once

#include <QWidget>
#include <string>

#include "platform/PopupView.h"
#include "forms/PopupModel.h"

class QLabel;

namespace mv {

struct App;

// The message popup behind ShowPopupMessage: one centred bold label, a fixed border, and a
// close box that answers with protests instead of closing while the program runs.
class FormPopup : public QWidget, public PopupView, public PopupLabel {
    Q_OBJECT
  public:
    static constexpr PopupSize kDesignSize{394, 48};
    static constexpr PopupSize kLoggingSize{400, 73};
    static constexpr double kDesignPointSize = 13.5;
    static constexpr const char* kDesignCaption = "メッセージ";
    static constexpr const char* kDesignText = "しばらくお待ちください。";

    FormPopup(App& app, QWidget* owner = nullptr);
    // The window it is centred on when it appears.
    void setOwner(QWidget* owner) { m_owner = owner; }

    void showMessage(const std::string& text, const std::string& caption, int fontSize) override;
    void hideMessage() override;

    std::string labelText() const override { return m_text; }
    void setLabelText(const std::string& text) override;
    void repaintLabel() override;

    // Back to the size a start of logging gives it.
    void resetSize() { setOuterSize(kLoggingSize); }
    int CloseAttempts() const { return m_guard.CloseAttempts(); }
    // The close-request step; byUser: from the window's close box. True lets the close go on.
    bool closeRequest(bool byUser) { return m_guard.closeRequest(m_app, byUser, *this); }
    PopupSize outerSize() const;
    PopupSize innerSize() const;
    const QLabel* label() const { return m_label; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void setOuterSize(PopupSize outer);
    // Sizes the window so that, frame included, it is m_outer.
    void applyOuterSize();
    void centreOnOwner();

    App& m_app;
    QWidget* m_owner;
    QLabel* m_label;
    std::string m_text;
    PopupSize m_outer = kDesignSize;
    PopupCloseGuard m_guard;
};

}  // namespace mv
