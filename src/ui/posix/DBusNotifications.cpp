/*
 * Turns a notice into one Notify call on a connection that the first show() makes and later ones
 * reuse. A failure reaches the caller's callback by one of two routes: inside show() itself when
 * the bus is not connected, or later, from the event loop, when the reply is an error. A
 * successful reply calls nothing back.
 */
#include "ui/posix/DBusNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QVariantMap>

namespace mv {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// The name the menu entry and the icon are installed under.
constexpr const char* kDesktopEntry = "org.mirvalto.Mirvalto";
constexpr int kServerTimeout = -1;

std::string errorText(const QDBusError& error) {
    return (error.name() + QStringLiteral(" : ") + error.message()).toStdString();
}

}  // namespace

QString markupEscaped(const std::string& text) {
    QString escaped;
    // One pass over the source text, so the "&" of an inserted entity is not escaped again:
    // "a<b&c" gives "a&lt;b&amp;c".
    for (const QChar c : QString::fromStdString(text)) {
        if (c == u'&') {
            escaped += QStringLiteral("&amp;");
        } else if (c == u'<') {
            escaped += QStringLiteral("&lt;");
        } else if (c == u'>') {
            escaped += QStringLiteral("&gt;");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QList<QVariant> notifyArguments(const DesktopNotice& notice) {
    const QString entry = QString::fromLatin1(kDesktopEntry);
    // Order and types form the call's D-Bus signature, susssasa{sv}i: the replaced id must stay
    // unsigned and the empty actions a QStringList.
    return {QStringLiteral("Mirvalto"),
            QVariant::fromValue(0u),
            entry,
            QString::fromStdString(notice.summary),
            markupEscaped(notice.body),
            QStringList(),
            QVariantMap{{QStringLiteral("desktop-entry"), entry}},
            kServerTimeout};
}

void DBusNotifications::show(const DesktopNotice& notice, Failed failed) {
    if (!m_bus) {
        m_bus = m_connect();
    }
    if (!m_bus->isConnected()) {
        const QDBusError why = m_bus->lastError();
        failed(why.isValid() ? "no session bus, " + errorText(why) : "no session bus");
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kInterface), QStringLiteral("Notify"));
    call.setArguments(notifyArguments(notice));
    auto* reply = new QDBusPendingCallWatcher(m_bus->asyncCall(call));
    // The handler owns the callback, which runs after show() has returned: whatever it refers to
    // must live until then.
    QObject::connect(reply, &QDBusPendingCallWatcher::finished,
                     [failed = std::move(failed)](QDBusPendingCallWatcher* done) {
                         if (done->isError()) {
                             failed(errorText(done->error()));
                         }
                         // The watcher has no parent and is still emitting its signal here, hence
                         // the deferred delete.
                         done->deleteLater();
                     });
}

}  // namespace mv
