#pragma once

#include <functional>
#include <string>

namespace mv {

// What a notification says: plain text, which the backend hands over as text, never as markup.
struct DesktopNotice {
    std::string summary;  // one short line
    std::string body;     // lines separated by "\n"
    bool operator==(const DesktopNotice&) const = default;
};

// The desktop's notifications: a small message beside the game that goes by itself.
class DesktopNotifications {
  public:
    using Failed = std::function<void(const std::string& why)>;

    virtual ~DesktopNotifications() = default;
    // Hands notice to the desktop without waiting for it. When it cannot be shown (no
    // notification service, or none on this system) failed is called once, at once or later
    // from the event loop, with why in a few words; a notice shown calls nothing.
    virtual void show(const DesktopNotice& notice, Failed failed) = 0;
};

}  // namespace mv
