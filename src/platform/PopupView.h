#pragma once

#include <string>

namespace mv {

// The message popup window as the program's logic sees it.
class PopupView {
  public:
    virtual ~PopupView() = default;
    virtual void showMessage(const std::string& text, const std::string& caption, int fontSize) = 0;
    virtual void hideMessage() = 0;
};

}  // namespace mv
