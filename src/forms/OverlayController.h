#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "run/CopyShield.h"

namespace mv {

struct App;
class OverlayView;
class Timer;

// The overlay: the status line's figures in a small panel over a corner of the game's client
// area (Overlay=1 in Mirvalto.ini). It follows the game on its own timer, shows only while
// logging runs and the game is in front and not minimised, never covers a capture area, and steps
// aside while a screenshot copies the game.
class OverlayController final : public CopyShield {
  public:
    static constexpr int kFollowMs = 250;  // the game's moves are followed within half a second
    static constexpr int kMargin = 8;      // from the client area's edges
    // How long the game gets to paint again what the panel covered before a copy.
    static constexpr int kRepaintWaitMs = 100;

    // lines: the status line's parts, none while logging is stopped.
    OverlayController(App& app, OverlayView& view, std::function<std::vector<std::string>()> lines);
    ~OverlayController() override;

    // The timer runs exactly while Overlay is on; turned off, the panel goes.
    void applySettings();
    // At closing, or when the display is gone: the timer stops (the window goes with the others).
    void stop();
    // The timer's handler: the panel placed over the game as it is now, or hidden.
    void follow();
    bool shown() const { return m_shown; }
    Timer& timer() { return *m_timer; }

    // CopyShield: hidden from the first hold, back (if it still belongs there) at the last
    // release.
    void hold() override;
    void release() override;

  private:
    void hide();

    App& m_app;
    OverlayView& m_view;
    std::function<std::vector<std::string>()> m_lines;
    std::unique_ptr<Timer> m_timer;
    bool m_shown = false;
    bool m_slid = false;
    bool m_made = false;  // the window made an overlay for the window system
    int m_holds = 0;
};

}  // namespace mv
