// Copies from a 16-bit display, where pixels are not B,G,R,X words and each channel must be
// scaled to eight bits. Starts an Xvfb of that depth itself.
#include <gtest/gtest.h>
// After gtest: the X11 macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/x11/X11WindowSystem.h"

extern char** environ;

namespace mv {
namespace {

class X11DepthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int n = 150; n < 200 && name.empty(); ++n) {
            if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
                !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) {
                name = ":" + std::to_string(n);
            }
        }
        ASSERT_FALSE(name.empty());
        std::vector<std::string> args{"Xvfb",       name,        "-screen", "0",
                                      "640x480x16", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawnp(&server, "Xvfb", nullptr, nullptr, argv.data(), environ), 0);
        for (int i = 0; i < 100 && !display; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            display = XOpenDisplay(name.c_str());
        }
        ASSERT_NE(display, nullptr) << "Xvfb did not start on " << name;
        ASSERT_EQ(DefaultDepth(display, DefaultScreen(display)), 16);
    }

    void TearDown() override {
        if (display) {
            XCloseDisplay(display);
        }
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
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

    std::string name;
    pid_t server = -1;
    Display* display = nullptr;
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
