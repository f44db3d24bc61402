// Copies from a 16-bit display, where pixels are not B,G,R,X words and each channel must be
// scaled to eight bits. Starts an Xvfb of that depth itself.
#include <gtest/gtest.h>
// After gtest: the X11 macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

#include "OwnXvfb.h"
#include "platform/x11/X11WindowSystem.h"

namespace mv {
namespace {

class X11DepthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(display, nullptr) << "Xvfb did not start on " << xvfb.name();
        ASSERT_EQ(DefaultDepth(display, DefaultScreen(display)), 16);
    }

    // A mapped top-level filled with one 16-bit pixel value (5 red, 6 green, 5 blue bits).
    void showWindow(const char* title, unsigned long pixel) {
        Window w =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, 40, 30, 0, 0, pixel);
        XStoreName(display, w, title);
        XSelectInput(display, w, StructureNotifyMask);
        XMapWindow(display, w);
        for (XEvent e; XNextEvent(display, &e), e.type != MapNotify;) {
        }
        XClearWindow(display, w);
        XSync(display, False);
    }

    test::OwnXvfb xvfb{{"-screen", "0", "640x480x16"}};
    Display* display = xvfb.display();
    const std::string& name = xvfb.name();
};

TEST_F(X11DepthTest, ChannelsAreScaledToEightBits) {
    struct Case {
        const char* title;
        unsigned long pixel;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"red", 0xF800, bgr(255, 0, 0)},
        {"green", 0x07E0, bgr(0, 255, 0)},
        {"white", 0xFFFF, bgr(255, 255, 255)},
        {"middle", 0x8410, bgr(16 * 255 / 31, 32 * 255 / 63, 16 * 255 / 31)},
    };
    auto windows = X11WindowSystem::open(name);
    ASSERT_TRUE(windows);
    for (const Case& c : cases) {
        showWindow(c.title, c.pixel);
        WindowHandle w = windows->findWindow(c.title);
        ASSERT_TRUE(w) << c.title;
        PixelBlock block = windows->copyArea(w, true, 30, 20, 20, 20);  // half outside
        EXPECT_EQ(block.at(0, 0), c.expected) << c.title;
        EXPECT_EQ(block.at(9, 9), c.expected) << c.title;
        EXPECT_EQ(block.at(10, 10), 0u) << c.title;
    }
}

}  // namespace
}  // namespace mv
