#pragma once

#include <string>

namespace mv {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// Modal message boxes: the only way the program asks the user something.
class Questions {
  public:
    virtual ~Questions() = default;
    virtual MsgAnswer ask(const std::string& text, const std::string& title, MsgButtons buttons,
                          MsgIcon icon = MsgIcon::None) = 0;
};

}  // namespace mv
