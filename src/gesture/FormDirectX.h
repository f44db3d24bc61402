#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace mv {

struct App;
class GestureHost;
class HandleWatch;
struct Gesture;

// The hidden gesture window: while loaded it listens to the system mouse in the background
// and turns short click sequences into commands. The gesture text and its time outlive an
// unload, as they belong to the program rather than to the window.
class FormDirectX {
  public:
    FormDirectX(App& app, GestureHost& host);
    ~FormDirectX();
    FormDirectX(const FormDirectX&) = delete;
    FormDirectX& operator=(const FormDirectX&) = delete;

    // The load step: sets the mouse up and starts listening; a failure is told in a box and
    // leaves the window loaded without gestures. Loading a loaded window does nothing.
    void load();
    // The unload step: stops listening and gives the mouse back. Nothing when not loaded.
    void unload();
    bool loaded() const { return m_loaded; }

    // The mouse's notification: new events are buffered for eventid.
    void DXCallback(int eventid);

    const std::string& GestureText() const { return m_gestureText; }
    std::uint32_t GestureTick() const { return m_gestureTick; }

  private:
    void run(const Gesture& gesture);
    // Whether the shot was taken.
    bool printScreen();

    App& m_app;
    GestureHost& m_host;
    bool m_loaded = false;
    bool m_device = false;  // set up and acquired
    int m_eventHandle = -1;
    std::unique_ptr<HandleWatch> m_watch;
    std::string m_gestureText;
    std::uint32_t m_gestureTick = 0;
};

}  // namespace mv
