#include "platform/fake/ScriptedQuestions.h"

namespace mv {

MsgAnswer ScriptedQuestions::ask(const std::string& text, const std::string& title,
                                 MsgButtons buttons, MsgIcon icon) {
    m_asked.push_back({text, title, buttons, icon});
    if (!m_answers.empty()) {
        MsgAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    ++m_unexpected;
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        case MsgButtons::OkCancel:
        case MsgButtons::YesNoCancel:
            break;
    }
    return MsgAnswer::Cancel;
}

}  // namespace mv
