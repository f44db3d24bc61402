#include "ui/SystemNotifications.h"

#include "platform/null/NullDesktopNotifications.h"

namespace mv {

// Windows' own notifications are not built yet: each notice says so in the debug log.
std::unique_ptr<DesktopNotifications> systemNotifications() {
    return std::make_unique<NullDesktopNotifications>();
}

}  // namespace mv
