#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Questions.h"

namespace mv {

// Message boxes for tests: answers come from a queue, and every question is recorded.
class ScriptedQuestions : public Questions {
  public:
    struct Asked {
        std::string text;
        std::string title;
        MsgButtons buttons;
        MsgIcon icon;
    };

    ScriptedQuestions() = default;
    explicit ScriptedQuestions(std::vector<MsgAnswer> answers)
        : m_answers(answers.begin(), answers.end()) {}

    void queue(MsgAnswer answer) { m_answers.push_back(answer); }

    // Pops the next answer. With the queue empty the question counts as unexpected and gets
    // the box's most cautious answer (Ok for a plain box, else Cancel or No).
    MsgAnswer ask(const std::string& text, const std::string& title, MsgButtons buttons,
                  MsgIcon icon = MsgIcon::None) override;

    const std::vector<Asked>& asked() const { return m_asked; }
    int unexpected() const { return m_unexpected; }
    // Answers queued but never asked for.
    std::size_t pending() const { return m_answers.size(); }

  private:
    std::deque<MsgAnswer> m_answers;
    std::vector<Asked> m_asked;
    int m_unexpected = 0;
};

}  // namespace mv
