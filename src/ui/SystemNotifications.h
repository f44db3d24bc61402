#pragma once

#include <memory>

#include "platform/DesktopNotifications.h"

namespace mv {

// This system's desktop notifications (ui/<system>/SystemNotifications.cpp): on Linux the
// desktop's notification service on the session bus.
std::unique_ptr<DesktopNotifications> systemNotifications();

}  // namespace mv
