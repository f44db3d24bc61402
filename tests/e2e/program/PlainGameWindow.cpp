// A game window as a game client makes it, for the end-to-end tests: plain Xlib, no backing
// store (the server keeps none of its pixels), painted again on every Expose.
//   plain-game-window TITLE SEED [--at X Y]
//   plain-game-window TITLE --shows LEVEL EXP MONEY [--at X Y]
// Shows a busy 1040 x 807 scene with level, experience and money at random places of their own
// and a decoy number in the level's font (GameScreen::randomLayout); or, with --shows, the game's
// 800 x 600 screen with the given values (EXP as "40.50") at the default capture areas, as the
// stand-in draws it. X Y place the window's top-left. Prints one line first:
// "LEVEL EXP MONEY LX LY EX EY MX MY", the values as the game shows them and where each starts,
// then "shown" once the window has been painted, and "click X Y" for each button press it gets
// (its own coordinates). With --shows, a line "exp EXP" on standard input shows that experience
// from then on ("showing EXP" once painted). Ends on SIGTERM.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <algorithm>

#include "config/Settings.h"
#include "platform/fake/GameScreen.h"

namespace {

constexpr int kWidth = 1040;
constexpr int kHeight = 807;

int reportError(Display* display, XErrorEvent* event) {
    char text[128];
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "plain-game-window: X error: %s\n", text);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool shows = argc >= 6 && std::string(argv[2]) == "--shows";
    const int fixed = shows ? 6 : 3;
    if (argc != fixed && !(argc == fixed + 3 && std::string(argv[fixed]) == "--at")) {
        std::fprintf(stderr,
                     "usage: plain-game-window TITLE SEED [--at X Y]\n"
                     "       plain-game-window TITLE --shows LEVEL EXP MONEY [--at X Y]\n");
        return 3;
    }
    const std::string title = argv[1];
    const int left = argc > fixed ? std::atoi(argv[fixed + 1]) : 0;
    const int top = argc > fixed ? std::atoi(argv[fixed + 2]) : 0;

    mv::GameReadings readings;
    std::array<mv::CaptureRect, mv::kAreaCount> areas = mv::Settings{}.CaptureArea;
    mv::PixelBlock scene;
    if (shows) {
        readings = {std::atoi(argv[3]), std::llround(std::strtod(argv[4], nullptr) * 100),
                    std::atoll(argv[5])};
        scene = mv::GameScreen::render(mv::Settings{}, readings);
    } else {
        const unsigned seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
        std::mt19937 random(seed);
        readings = {std::uniform_int_distribution<int>(1, 250)(random),
                    std::uniform_int_distribution<long long>(0, 9999)(random),
                    std::uniform_int_distribution<long long>(0, 99999999)(random)};
        const mv::GameScreen::Layout layout =
            mv::GameScreen::randomLayout(readings, kWidth, kHeight, seed);
        scene = mv::GameScreen::renderLayout(readings, layout, kWidth, kHeight, seed);
        areas = layout.areas;
    }
    const int width = scene.width;
    const int height = scene.height;
    std::printf("%s %s %s", mv::GameScreen::levelText(readings).c_str(),
                mv::GameScreen::expText(readings).c_str(),
                mv::GameScreen::moneyText(readings).c_str());
    for (const mv::CaptureRect& r : areas) {
        std::printf(" %d %d", r.sx, r.sy);
    }
    std::printf("\n");
    std::fflush(stdout);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "plain-game-window: no display\n");
        return 2;
    }
    XSetErrorHandler(reportError);
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display, screen);
    attributes.backing_store = NotUseful;
    attributes.event_mask = ExposureMask | ButtonPressMask;
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), left, top, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWBackPixel | CWBackingStore | CWEventMask, &attributes);
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = USPosition | PMinSize | PMaxSize;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
    XStoreName(display, window, title.c_str());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    XImage* image =
        XCreateImage(display, DefaultVisual(display, screen),
                     static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, 0,
                     reinterpret_cast<char*>(scene.pixels.data()), static_cast<unsigned>(width),
                     static_cast<unsigned>(height), 32, 0);
    image->byte_order = LSBFirst;  // the pixels are host-order B,G,R,X words
    GC gc = XCreateGC(display, window, 0, nullptr);
    XMapWindow(display, window);

    bool announced = false;
    bool input = shows;  // standard input may change the experience shown
    std::string pending;
    while (true) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ButtonPress) {
                std::printf("click %d %d\n", event.xbutton.x, event.xbutton.y);
                std::fflush(stdout);
                continue;
            }
            if (event.type != Expose) {
                continue;
            }
            const XExposeEvent& e = event.xexpose;
            XPutImage(display, window, gc, image, e.x, e.y, e.x, e.y,
                      static_cast<unsigned>(e.width), static_cast<unsigned>(e.height));
            if (!announced && e.count == 0) {
                XSync(display, False);
                std::printf("shown\n");
                std::fflush(stdout);
                announced = true;
            }
        }
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        poll(fds, input ? 2 : 1, -1);
        if (!input || (fds[1].revents & (POLLIN | POLLHUP)) == 0) {
            continue;
        }
        char bytes[256];
        const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
        if (got <= 0) {
            input = false;  // no more lines (a test's /dev/null)
            continue;
        }
        pending.append(bytes, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.rfind("exp ", 0) != 0) {
                continue;
            }
            readings.expHundredths = std::llround(std::strtod(line.c_str() + 4, nullptr) * 100);
            const mv::PixelBlock next = mv::GameScreen::render(mv::Settings{}, readings);
            std::copy(next.pixels.begin(), next.pixels.end(), scene.pixels.begin());
            XPutImage(display, window, gc, image, 0, 0, 0, 0, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
            XSync(display, False);
            std::printf("showing %s\n", mv::GameScreen::expText(readings).c_str());
            std::fflush(stdout);
        }
    }
}
