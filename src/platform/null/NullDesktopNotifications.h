#pragma once

#include "platform/DesktopNotifications.h"

namespace mv {

// A system whose desktop notifications are not built yet: every notice says so.
class NullDesktopNotifications final : public DesktopNotifications {
  public:
    void show(const DesktopNotice&, Failed failed) override {
        failed("no notification service on this system");
    }
};

}  // namespace mv
