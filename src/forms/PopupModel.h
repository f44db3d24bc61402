#pragma once

#include <string>

namespace mv {

struct App;

// The popup's one label as its close protests need it.
class PopupLabel {
  public:
    virtual ~PopupLabel() = default;
    virtual std::string labelText() const = 0;
    virtual void setLabelText(const std::string& text) = 0;
    virtual void repaintLabel() = 0;
};

struct PopupSize {
    int width = 0;
    int height = 0;
    bool operator==(const PopupSize&) const = default;
};

// Where the label goes after its text changed, and the popup's outer size then.
struct PopupFit {
    PopupSize outer;
    int labelLeft = 0;
    int labelTop = 0;
    bool operator==(const PopupFit&) const = default;
};

// Centres a label that fits; a label too wide or too tall grows the window until it fits with
// twice the frame size to spare, and then sits at the inner top-left. Never shrinks.
PopupFit fitPopupLabel(PopupSize outer, PopupSize inner, PopupSize label);

// The popup's refusal of the user's close box while the program runs. CloseAttempts counts
// every refused attempt for the rest of the run; hiding the popup does not reset it.
class PopupCloseGuard {
  public:
    int CloseAttempts() const { return m_closeAttempts; }

    // The close-request step. byUser: the request comes from the window's close box. Returns
    // true when the close may go on. A refusal shows the protest for this attempt (waiting
    // between its texts while events run), then, a second later, puts the message back.
    bool closeRequest(App& app, bool byUser, PopupLabel& label);

  private:
    int m_closeAttempts = 0;
};

}  // namespace mv
