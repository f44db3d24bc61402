#pragma once

#include "platform/Questions.h"

class QWidget;

namespace mv {

// Message boxes as Qt shows them: the given buttons and icon, modal to the program.
class QtQuestions : public Questions {
  public:
    MsgAnswer ask(const std::string& text, const std::string& title, MsgButtons buttons,
                  MsgIcon icon = MsgIcon::None) override;
};

}  // namespace mv
