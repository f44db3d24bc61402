#pragma once

#include <vector>

#include "platform/Sound.h"

namespace mv {

// A sound sink for tests: records every beep and tone instead of playing it.
class RecordingSound : public Sound {
  public:
    struct Played {
        bool systemBeep = false;  // else a tone
        int hz = 0;
        int ms = 0;
        bool operator==(const Played&) const = default;
    };

    void systemBeep() override { m_played.push_back({true, 0, 0}); }
    void tone(int hz, int ms) override { m_played.push_back({false, hz, ms}); }

    const std::vector<Played>& played() const { return m_played; }
    void clear() { m_played.clear(); }

  private:
    std::vector<Played> m_played;
};

}  // namespace mv
