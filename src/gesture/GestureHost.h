#pragma once

namespace mv {

class LogBox;

// What the gesture commands act on: the main window's temporary stop and log box, the
// measurement and the level-up/death watch.
class GestureHost {
  public:
    virtual ~GestureHost() = default;
    virtual bool SuspendMode() const = 0;
    virtual void ChangeSuspend(int waitSec) = 0;
    // Logging runs (LoggingStamp is set).
    virtual bool loggingActive() const = 0;
    virtual void CaptureImage() = 0;
    // DoHLCheckExec and the watch timer together.
    virtual void switchWatch(bool on) = 0;
    virtual LogBox& txtLog() = 0;
};

}  // namespace mv
