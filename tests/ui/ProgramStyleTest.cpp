#include "ui/ProgramStyle.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>

#include "QtApp.h"

namespace mv {
namespace {

QImage drawn(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage();
}

// The menu bar's extension arrow, made when first drawn, is the desktop style's own arrow; so
// is the one asked with an option, at once.
TEST(ProgramStyle, TheMenuBarsExtensionArrowIsTheDesktopStylesOwn) {
    test::qtApp();
    auto* style = dynamic_cast<ProgramStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QStyle* desktop = style->baseStyle();
    QMainWindow window;
    auto* extension =
        window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(extension, nullptr);
    for (QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(arrow);
        const QIcon own = desktop->standardIcon(arrow, nullptr, nullptr);
        ASSERT_FALSE(own.isNull());
        const QIcon deferred = style->standardIcon(arrow, nullptr, nullptr);
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
        EXPECT_EQ(drawn(deferred), drawn(own));
        // A copy draws the same as the icon it was copied from.
        QIcon copy = deferred;
        EXPECT_EQ(drawn(copy), drawn(own));
        QStyleOption option;
        EXPECT_EQ(drawn(style->standardIcon(arrow, &option, nullptr)), drawn(own));
    }
    EXPECT_EQ(drawn(extension->icon()),
              drawn(desktop->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr,
                                          nullptr)));
}

}  // namespace
}  // namespace mv
