#include "run/Popup.h"

#include "run/App.h"
#include "platform/PopupView.h"

namespace mv {

void ShowPopupMessage(App& app, const std::string& text, const std::string& caption, int fontSize) {
    app.ports.popup->showMessage(text, caption.empty() ? kDefaultPopupCaption : caption, fontSize);
    app.PopupShown = true;
}

void HidePopupMessage(App& app) {
    app.ports.popup->hideMessage();
    app.PopupShown = false;
}

}  // namespace mv
