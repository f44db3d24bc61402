#pragma once

namespace mv {

class Clock;
class Questions;
class Sound;
class Shell;
class PopupView;
class WindowSystem;
class SystemInfo;
class MouseButtons;
class DesktopNotifications;

// The operating-system services of this run, picked by the platform loader (or by a test).
// Every pointer is set; a service that is absent here is a null backend, never nullptr.
struct Ports {
    Clock* clock = nullptr;
    Questions* questions = nullptr;
    Sound* sound = nullptr;
    Shell* shell = nullptr;
    PopupView* popup = nullptr;
    WindowSystem* windows = nullptr;
    SystemInfo* systemInfo = nullptr;               // the environment report and the memory status
    MouseButtons* mouse = nullptr;                  // the system mouse's buttons, for the gestures
    DesktopNotifications* notifications = nullptr;  // the level-up watch's notices
};

}  // namespace mv
