// A desktop notification service of the test's own on the session bus: it owns
// org.freedesktop.Notifications and writes each call it gets to FILE, a line "call MEMBER
// SIGNATURE" and, for Notify, one line per text ("summary=...", "body=...", line ends written as
// "\n"), then "end"; Notify is answered with a new id. FILE exists once the name is ours.
//   fake-notification-server FILE
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>

namespace {

class Service final : public QDBusVirtualObject {
  public:
    explicit Service(const QString& file) : m_file(file) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        QString record = "call " + message.member() + " " + message.signature() + "\n";
        const QList<QVariant> args = message.arguments();
        if (message.member() == "Notify" && args.size() == 8) {
            const auto line = [&](const char* name, const QString& value) {
                record += QString::fromLatin1(name) + "=" +
                          QString(value).replace('\n', QStringLiteral("\\n")) + "\n";
            };
            line("app", args[0].toString());
            line("summary", args[3].toString());
            line("body", args[4].toString());
            line("actions", args[5].toStringList().join(','));
            bus.send(message.createReply(QVariant::fromValue(++m_id)));
        } else if (message.member() == "GetCapabilities") {
            bus.send(message.createReply(QStringList{"body", "body-markup"}));
        } else {
            bus.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
        }
        QFile out(m_file);
        if (out.open(QIODevice::Append)) {
            out.write((record + "end\n").toUtf8());
        }
        return true;
    }

  private:
    QString m_file;
    uint m_id = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fake-notification-server FILE\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Service service(QString::fromLocal8Bit(argv[1]));
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &service) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "fake-notification-server: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    QFile ready(QString::fromLocal8Bit(argv[1]));
    if (!ready.open(QIODevice::WriteOnly)) {
        return 1;
    }
    ready.close();
    return app.exec();
}
