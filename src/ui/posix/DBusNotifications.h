#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

#include "platform/DesktopNotifications.h"

namespace mv {

// The desktop's notification service (org.freedesktop.Notifications) on a bus, the session
// bus in the program, connected at the first notice: a run that sends none never connects, and
// the start-up does not wait for the bus. A notice is one Notify call, sent without waiting for its
// reply: a service that is missing or slow never holds up the caller, and its error reply comes
// back through the event loop as the notice's failure.
class DBusNotifications final : public DesktopNotifications {
  public:
    explicit DBusNotifications(std::function<QDBusConnection()> connect)
        : m_connect(std::move(connect)) {}
    void show(const DesktopNotice& notice, Failed failed) override;

  private:
    std::function<QDBusConnection()> m_connect;
    std::optional<QDBusConnection> m_bus;
};

// The service's markup reads "<", ">" and "&" in a body: escaped, the text shows as it is.
QString markupEscaped(const std::string& text);

// The arguments of the Notify call for notice: from Mirvalto, no notice replaced, the program's
// icon, the summary as it is (never markup) and the body escaped, no actions (nothing on it can
// be clicked open), the desktop entry as a hint, and the service's own timeout.
QList<QVariant> notifyArguments(const DesktopNotice& notice);

}  // namespace mv
