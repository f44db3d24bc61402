// The game on another screen of a two-screen display than the default one: found, copied,
// in front and bounded by its own screen's edges. Starts an Xvfb of two screens itself.
#include <gtest/gtest.h>
// After gtest: the X11 macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "OwnXvfb.h"
#include "platform/x11/X11WindowSystem.h"

namespace mv {
namespace {

TEST(X11Screens, TheGameOnTheSecondScreenIsFoundCopiedAndInFront) {
    test::OwnXvfb xvfb{{"-screen", "0", "1280x1024x24", "-screen", "1", "800x600x24"}};
    Display* display = xvfb.display();
    ASSERT_NE(display, nullptr) << "Xvfb did not start on " << xvfb.name();
    ASSERT_EQ(ScreenCount(display), 2);
    // A window on screen 1, 60 px short of its right edge, filled with one colour.
    const Window game =
        XCreateSimpleWindow(display, RootWindow(display, 1), 740, 100, 120, 40, 0, 0, 0x00C08040);
    XStoreName(display, game, "KARVU Client 2.0");
    XSelectInput(display, game, StructureNotifyMask);
    XMapWindow(display, game);
    for (XEvent e; XNextEvent(display, &e), e.type != MapNotify;) {
    }
    XClearWindow(display, game);
    XSetInputFocus(display, game, RevertToPointerRoot, CurrentTime);
    XSync(display, False);

    auto windows = X11WindowSystem::open(xvfb.name());
    ASSERT_TRUE(windows);
    const WindowHandle found = windows->findWindow("KARVU Client 2.0");
    ASSERT_EQ(found.id, game);
    EXPECT_EQ(windows->foregroundWindow(), found);
    const PixelBlock block = windows->copyArea(found, true, 10, 10, 4, 4);
    EXPECT_EQ(block.at(0, 0), bgr(0xC0, 0x80, 0x40));
    EXPECT_EQ(block.at(3, 3), bgr(0xC0, 0x80, 0x40));
    // Its own screen's edge counts, not the wider default screen's.
    EXPECT_TRUE(windows->areaOnScreen(found, true, 0, 0, 60, 40));
    EXPECT_FALSE(windows->areaOnScreen(found, true, 0, 0, 61, 40));
    EXPECT_EQ(windows->clientRect(found).left, 740);
}

}  // namespace
}  // namespace mv
