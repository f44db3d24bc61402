#pragma once

#include <optional>
#include <vector>

namespace mv {

// One buffered event of the system mouse: a change of the left or the right button, or
// anything else the device reports (movement, the wheel, further buttons).
struct MouseRecord {
    enum class Source { LeftButton, RightButton, Other };
    Source source = Source::Other;
    bool pressed = false;  // buttons only: true when the button went down
    bool operator==(const MouseRecord&) const = default;
};

// The system mouse as a background listener: it reports every press and release in order
// while any program has the focus, and never takes the mouse away from that program.
class MouseButtons {
  public:
    enum class OpenResult { Ok, NoInput, NoDevice };

    virtual ~MouseButtons() = default;
    // Opens the input system and finds the system mouse. NoInput: the desktop offers no usable
    // input system; NoDevice: it has no mouse.
    virtual OpenResult open() = 0;
    // Starts delivery; afterwards eventHandle() becomes ready whenever events are buffered.
    virtual void acquire() = 0;
    virtual void unacquire() = 0;
    // The handle the event loop waits on: a file descriptor that becomes readable on POSIX, the
    // handle of an event object that becomes signalled on Windows; -1 when not open.
    virtual int eventHandle() const = 0;
    // True when events were already taken off the handle and wait in memory, so that the
    // handle itself will not become ready for them.
    virtual bool buffered() = 0;
    // Every event buffered since the last read, oldest first; nullopt when the read failed.
    virtual std::optional<std::vector<MouseRecord>> read() = 0;
    // Gives the device and the input system back; open() may be called again.
    virtual void close() = 0;
};

}  // namespace mv
