#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantMap>

#include <string>
#include <vector>

#include "ui/QtApp.h"
#include "ui/posix/DBusNotifications.h"

namespace mv {
namespace {

// What the service gets: the body escaped for its markup (a folder named "a&b" or "<i>" shows as
// it is), the summary as it is, and nothing on it that opens anything.
TEST(DBusNotifications, TheNoticeIsSentAsPlainText) {
    const DesktopNotice notice{
        "LvUP or Dead 検出  Lv 11",
        "スクリーンショット 4枚: /home/x/R&D <i>/ss/\nLvUP_a.png ～ LvUP_d.png"};
    const QList<QVariant> args = notifyArguments(notice);
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args[0].toString(), "Mirvalto");
    EXPECT_EQ(args[1].metaType(), QMetaType::fromType<uint>());
    EXPECT_EQ(args[1].toUInt(), 0u) << "a new notice, never one replaced";
    EXPECT_EQ(args[3].toString(), QString::fromStdString(notice.summary));
    EXPECT_EQ(args[4].toString(),
              QString::fromUtf8("スクリーンショット 4枚: /home/x/R&amp;D &lt;i&gt;/ss/\n"
                                "LvUP_a.png ～ LvUP_d.png"));
    EXPECT_EQ(args[5].metaType(), QMetaType::fromType<QStringList>());
    EXPECT_TRUE(args[5].toStringList().isEmpty()) << "no actions";
    EXPECT_EQ(args[6].toMap().value("desktop-entry").toString(), "org.mirvalto.Mirvalto");
    EXPECT_EQ(args[7].metaType(), QMetaType::fromType<int>());

    const struct {
        const char* plain;
        const char* sent;
    } cases[] = {
        {"", ""}, {"&amp;", "&amp;amp;"}, {"<<>>", "&lt;&lt;&gt;&gt;"}, {"a\"b'c", "a\"b'c"}};
    for (const auto& c : cases) {
        EXPECT_EQ(markupEscaped(c.plain), QString::fromUtf8(c.sent)) << c.plain;
    }
}

// A desktop without a session bus: the notice fails at once, once, saying so.
TEST(DBusNotifications, WithoutABusTheNoticeFailsAtOnce) {
    test::qtApp();
    int connects = 0;
    DBusNotifications notifications([&connects] {
        ++connects;
        return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                             QStringLiteral("nowhere"));
    });
    EXPECT_EQ(connects, 0);  // nothing is asked of the bus before the first notice
    std::vector<std::string> failures;
    notifications.show({"s", "b"}, [&](const std::string& why) { failures.push_back(why); });
    QCoreApplication::processEvents();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].starts_with("no session bus")) << failures[0];
    // The next notice fails the same way without trying again.
    notifications.show({"s", "b"}, [&](const std::string& why) { failures.push_back(why); });
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(connects, 1);
}

}  // namespace
}  // namespace mv
