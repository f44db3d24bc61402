#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Shell.h"

namespace mv {

// A shell for tests: records what it was asked to start or open, and when, instead of doing it.
class RecordingShell : public Shell {
  public:
    struct Call {
        bool program = false;  // else handed to the desktop's opener
        std::string target;
        std::uint32_t counterMs = 0;  // the clock's counter at the call; 0 without a clock
    };

    explicit RecordingShell(Clock* clock = nullptr) : m_clock(clock) {}

    bool startProgram(const std::string& path) override { return record(true, path); }
    bool open(const std::string& documentOrUrl) override { return record(false, documentOrUrl); }

    const std::vector<Call>& calls() const { return m_calls; }
    // What the next calls answer: whether the target started.
    void setAnswer(bool started) { m_answer = started; }

  private:
    bool record(bool program, const std::string& target) {
        m_calls.push_back({program, target, m_clock ? m_clock->counterMs() : 0});
        return m_answer;
    }

    Clock* m_clock;
    bool m_answer = true;
    std::vector<Call> m_calls;
};

}  // namespace mv
