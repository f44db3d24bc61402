#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "config/Settings.h"

namespace mv {

// lblCapture(index) of the main window, which its controller owns: what it shows after "Lv読込→",
// "Exp読込→" and "両読込→": the reading's progress and outcome per capture area. The window mirrors
// it through the listener, which is told of every change as it happens (a slow reading shows its
// digits one by one), and of nothing else: the watch reads the same area up to ten times a
// second, and a window repainted for every unchanged caption costs more than the reading.
class CaptureReadout {
  public:
    using Listener = std::function<void(int index, const std::string& caption)>;

    const std::string& caption(int index) const { return m_captions[index]; }
    void set(int index, const std::string& caption) {
        if (caption == m_captions[index]) {
            return;
        }
        m_captions[index] = caption;
        if (m_listener) {
            m_listener(index, m_captions[index]);
        }
    }
    void setListener(Listener listener) { m_listener = std::move(listener); }

  private:
    std::array<std::string, kAreaCount> m_captions;
    Listener m_listener;
};

}  // namespace mv
