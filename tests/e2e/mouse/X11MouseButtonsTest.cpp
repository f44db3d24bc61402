// The mouse-button listener on a real display, clicked through XTest as a user's mouse would
// be (events sent to a window would not reach it). Runs under scripts/with-display.
#include <gtest/gtest.h>
// After gtest: the X11 macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <chrono>
#include <vector>

#include "platform/x11/X11MouseButtons.h"

namespace mv {
namespace {

using Source = MouseRecord::Source;
using Clock = std::chrono::steady_clock;

class X11MouseButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr) << "no display: run under scripts/with-display";
        int event = 0, error = 0, major = 0, minor = 0;
        ASSERT_TRUE(XTestQueryExtension(display, &event, &error, &major, &minor));
    }
    void TearDown() override {
        if (display) {
            XCloseDisplay(display);
        }
    }

    void click(unsigned button) {
        XTestFakeButtonEvent(display, button, True, 0);
        XTestFakeButtonEvent(display, button, False, 0);
        XFlush(display);
    }

    // What the listener reads within ms, waiting on its handle as the event loop does.
    static std::vector<MouseRecord> collect(X11MouseButtons& mouse, std::size_t want,
                                            int ms = 3000) {
        std::vector<MouseRecord> all;
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (all.size() < want && Clock::now() < end) {
            if (!mouse.buffered()) {
                auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
                pollfd fd{mouse.eventHandle(), POLLIN, 0};
                if (poll(&fd, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) {
                    break;
                }
            }
            auto records = mouse.read();
            EXPECT_TRUE(records.has_value());
            if (records) {
                all.insert(all.end(), records->begin(), records->end());
            }
        }
        return all;
    }

    // The next event of this type on the test's own connection; false when none comes within
    // ms, so that a lost event fails the test instead of hanging it.
    bool nextEvent(int type, XEvent& event, int ms = 3000) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            while (XPending(display) > 0) {
                XNextEvent(display, &event);
                if (event.type == type) {
                    return true;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) {
                return false;
            }
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left));
        }
    }

    // Moves the pointer into window and waits until the server has it there.
    bool pointerInto(Window window, int x, int y) {
        const auto end = Clock::now() + std::chrono::seconds(3);
        while (Clock::now() < end) {
            XTestFakeMotionEvent(display, DefaultScreen(display), x, y, 0);
            Window root = 0, child = 0;
            int rx = 0, ry = 0, wx = 0, wy = 0;
            unsigned mask = 0;
            XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy,
                          &mask);
            if (child == window) {
                return true;
            }
            poll(nullptr, 0, 20);
        }
        return false;
    }

    Display* display = nullptr;
};

TEST_F(X11MouseButtonsTest, ReportsEveryButtonInOrderWithOnlyLeftAndRightNamed) {
    X11MouseButtons mouse;
    ASSERT_EQ(mouse.open(), MouseButtons::OpenResult::Ok);
    ASSERT_GE(mouse.eventHandle(), 0);
    mouse.acquire();
    click(1);
    click(3);
    click(2);  // the middle button
    click(4);  // the wheel
    const std::vector<MouseRecord> expected = {
        {Source::LeftButton, true},   {Source::LeftButton, false}, {Source::RightButton, true},
        {Source::RightButton, false}, {Source::Other, true},       {Source::Other, false},
        {Source::Other, true},        {Source::Other, false}};
    EXPECT_EQ(collect(mouse, expected.size()), expected);
}

TEST_F(X11MouseButtonsTest, ListeningTakesNothingFromOtherPrograms) {
    // A window of another client under the pointer, out of the window manager's hands.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
    Window window =
        XCreateWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
    XMapRaised(display, window);
    XEvent event;
    ASSERT_TRUE(nextEvent(MapNotify, event)) << "the window did not map";
    ASSERT_TRUE(pointerInto(window, 50, 50)) << "the pointer did not reach the window";

    X11MouseButtons mouse;
    ASSERT_EQ(mouse.open(), MouseButtons::OpenResult::Ok);
    mouse.acquire();
    click(1);
    click(3);
    EXPECT_EQ(collect(mouse, 4).size(), 4u);
    std::vector<unsigned> pressed;
    while (pressed.size() < 2 && nextEvent(ButtonPress, event)) {
        pressed.push_back(event.xbutton.button);
    }
    EXPECT_EQ(pressed, (std::vector<unsigned>{1, 3}));
    // The pointer is free: another program can still grab it.
    EXPECT_EQ(XGrabPointer(display, window, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, 0,
                           0, CurrentTime),
              GrabSuccess);
    XUngrabPointer(display, CurrentTime);
    XDestroyWindow(display, window);
}

TEST_F(X11MouseButtonsTest, UnacquiredItHearsNothingAndOpenedAgainItListensAnew) {
    X11MouseButtons mouse;
    ASSERT_EQ(mouse.open(), MouseButtons::OpenResult::Ok);
    mouse.acquire();
    mouse.unacquire();
    click(1);
    EXPECT_TRUE(collect(mouse, 1, 300).empty());
    mouse.close();
    EXPECT_EQ(mouse.eventHandle(), -1);
    EXPECT_FALSE(mouse.read().has_value());

    ASSERT_EQ(mouse.open(), MouseButtons::OpenResult::Ok);
    mouse.acquire();
    click(3);
    const std::vector<MouseRecord> expected = {{Source::RightButton, true},
                                               {Source::RightButton, false}};
    EXPECT_EQ(collect(mouse, 2), expected);
}

TEST(X11MouseButtonsOpenTest, WithoutADisplayThereIsNoInput) {
    X11MouseButtons mouse(":9999");
    EXPECT_EQ(mouse.open(), MouseButtons::OpenResult::NoInput);
    EXPECT_EQ(mouse.eventHandle(), -1);
}

}  // namespace
}  // namespace mv
