#pragma once

// A top-level window of the benchmark's own on the X server, showing a picture: a plain Xlib
// window on a connection of its own, as a game client draws. Include it after Qt's and the
// program's headers: Xlib's macros (Status, None) would rename what they declare.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/PixelBlock.h"

class BenchWindow {
  public:
    // Opens the display and maps the window, in front; open() is false without a display.
    BenchWindow(const std::string& title, const mv::PixelBlock& picture)
        : m_display(XOpenDisplay(nullptr)) {
        if (!m_display) {
            return;
        }
        const int screen = DefaultScreen(m_display);
        m_window = XCreateSimpleWindow(m_display, RootWindow(m_display, screen), 0, 0,
                                       static_cast<unsigned>(picture.width),
                                       static_cast<unsigned>(picture.height), 0, 0, 0);
        XStoreName(m_display, m_window, title.c_str());
        XMapRaised(m_display, m_window);
        XSync(m_display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        show(picture);
        activate();
    }
    ~BenchWindow() {
        if (m_display) {
            XCloseDisplay(m_display);
        }
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    bool open() const { return m_display != nullptr; }
    Window id() const { return m_window; }

    // Draws the picture at the window's top left; the server has it when this returns.
    void show(const mv::PixelBlock& picture) {
        const int screen = DefaultScreen(m_display);
        XImage* image = XCreateImage(m_display, DefaultVisual(m_display, screen),
                                     static_cast<unsigned>(DefaultDepth(m_display, screen)),
                                     ZPixmap, 0, nullptr, static_cast<unsigned>(picture.width),
                                     static_cast<unsigned>(picture.height), 32, 0);
        image->data = static_cast<char*>(
            std::malloc(static_cast<std::size_t>(image->bytes_per_line) * picture.height));
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                XPutPixel(image, x, y, picture.at(x, y));
            }
        }
        XPutImage(m_display, m_window, DefaultGC(m_display, screen), image, 0, 0, 0, 0,
                  static_cast<unsigned>(picture.width), static_cast<unsigned>(picture.height));
        XDestroyImage(image);
        XSync(m_display, False);
    }

    // In front, for a window manager (its active-window request) and without one (raised, with
    // the focus).
    void activate() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = m_window;
        event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        XSendEvent(m_display, DefaultRootWindow(m_display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XRaiseWindow(m_display, m_window);
        XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
        XSync(m_display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

  private:
    Display* m_display;
    Window m_window = 0;
};
