/*
 * Passes the session bus as a function, so creating the notifier connects nothing.
 */
#include "ui/SystemNotifications.h"

#include "ui/posix/DBusNotifications.h"

namespace mv {

std::unique_ptr<DesktopNotifications> systemNotifications() {
    return std::make_unique<DBusNotifications>([] { return QDBusConnection::sessionBus(); });
}

}  // namespace mv
