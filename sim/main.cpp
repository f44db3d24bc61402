// The game stand-in: a plain Xlib window that shows level, experience and money in the game's
// glyphs, scripted from the command line, a timeline file and a control FIFO.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SimGame.h"
#include "config/Settings.h"
#include "platform/fake/GameScreen.h"

namespace {

using mv::sim::SimGame;
using mv::sim::WindowAction;

// The one size used for the window, its size limits, the image and the rendered screen; paint
// relies on these agreeing.
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;

const char* kUsage =
    "usage: karvu-sim [--title T] [--level N] [--exp P] [--money M]\n"
    "                 [--font standard|second] [--control FIFO] [--timeline FILE]\n"
    "                 [--helper-window yes] [--button-log FILE]\n"
    "  --button-log FILE  appends \"press N\" or \"release N\" for each mouse button event\n"
    "                     the window receives\n"
    "commands (FIFO lines or timeline lines \"SECONDS COMMAND\"):\n"
    "  set [level N] [exp P] [money M] | gain [exp P] [money M] | levelup | death [P]\n"
    "  font standard|second | hide | raise | rename TITLE | close\n";

// A test program: an X error (say, focusing a window that is not mapped yet) is reported, not
// fatal.
int reportError(Display* display, XErrorEvent* event) {
    // Xlib's default handler ends the process, and this one returns instead. Xlib ignores the
    // value returned.
    char text[128];
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "karvu-sim: X error: %s\n", text);
    return 0;
}

// Owns the X window, its graphics context and the image header, while the pixels live in m_screen.
// The display is only borrowed and has to stay open until the destructor has run. Whether the
// window is mapped is learned from events that the main loop passes to mapped(), not from the
// calls made here.
class SimWindow {
  public:
    SimWindow(Display* display, const std::string& title) : m_display(display) {
        int screen = DefaultScreen(display);
        m_root = RootWindow(display, screen);
        XSetWindowAttributes attributes{};
        attributes.background_pixel = BlackPixel(display, screen);
        // StructureNotifyMask brings the MapNotify, UnmapNotify and DestroyNotify events the main
        // loop acts on; the button masks feed the button log.
        attributes.event_mask =
            ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask;
        m_window =
            XCreateWindow(display, m_root, 0, 0, kClientWidth, kClientHeight, 0, CopyFromParent,
                          InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
        XSizeHints* hints = XAllocSizeHints();
        hints->flags = PPosition | PMinSize | PMaxSize;
        // Equal minimum and maximum ask the window manager not to offer resizing, so the image
        // keeps covering the whole window.
        hints->min_width = hints->max_width = kClientWidth;
        hints->min_height = hints->max_height = kClientHeight;
        XSetWMNormalHints(display, m_window, hints);
        XFree(hints);
        // With this protocol set, the window manager's close button arrives as a ClientMessage
        // that the main loop can answer by ending normally, instead of the connection being cut.
        m_deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(display, m_window, &m_deleteWindow, 1);
        m_gc = XCreateGC(display, m_window, 0, nullptr);
        setTitle(title);
        // Only the header is made here: the data pointer stays null until show() sets it. A line
        // length of 0 lets Xlib work it out from the width and the 32-bit padding, 800 * 4 = 3200
        // bytes at 32 bits per pixel.
        m_image = XCreateImage(display, DefaultVisual(display, screen),
                               static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, 0,
                               nullptr, kClientWidth, kClientHeight, 32, 0);
        m_image->byte_order = LSBFirst;  // the pixels are host-order B,G,R,X words
        // Xlib chooses the image's access functions by its layout, so they are set up again after
        // the byte order has changed.
        XInitImage(m_image);
        XMapWindow(display, m_window);
    }

    // XDestroyImage also frees the data it points to. That memory belongs to the vector in
    // m_screen, so leaving the pointer in place would free it twice.
    ~SimWindow() {
        m_image->data = nullptr;  // the pixels belong to m_screen
        XDestroyImage(m_image);
        XFreeGC(m_display, m_gc);
        XDestroyWindow(m_display, m_window);
    }

    Window window() const { return m_window; }
    Atom deleteWindow() const { return m_deleteWindow; }

    // Sets the title twice: WM_NAME through XStoreName for older readers, and _NET_WM_NAME, which
    // is defined as UTF-8 and is what current window managers prefer. The property carries its
    // length, so no closing zero is sent.
    void setTitle(const std::string& title) {
        XStoreName(m_display, m_window, title.c_str());
        XChangeProperty(m_display, m_window, XInternAtom(m_display, "_NET_WM_NAME", False),
                        XInternAtom(m_display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.data()),
                        static_cast<int>(title.size()));
    }

    void show(const SimGame& game) {
        m_screen = mv::GameScreen::render(mv::Settings{}, game.readings, kClientWidth,
                                          kClientHeight, game.font);
        // Set again after each render, because assigning a new block may replace the vector's
        // memory and leave the old pointer dangling.
        m_image->data = reinterpret_cast<char*>(m_screen.pixels.data());
        // Drawing on a window that is not mapped yet has no effect. The first picture then comes
        // from the Expose event that follows mapping, which paints from the same m_screen.
        paint(0, 0, kClientWidth, kClientHeight);
    }

    void paint(int x, int y, int width, int height) {
        if (m_screen.empty()) {
            return;
        }
        // Source and target share the same x and y because image and window have the same origin
        // and size, so an exposed rectangle can be copied as it is.
        XPutImage(m_display, m_window, m_gc, m_image, x, y, x, y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
    }

    void hide() {
        // Iconifying is a request that a window manager has to carry out. With none running
        // nothing would happen, so the window is unmapped directly.
        if (windowManagerRuns()) {
            XIconifyWindow(m_display, m_window, DefaultScreen(m_display));
        } else {
            XUnmapWindow(m_display, m_window);
        }
    }

    // A mapped window takes the focus before it comes up: without a window manager the focus
    // may follow the pointer, and a window raised but not yet focused would look in front
    // until its focus request lands, perhaps after another window's raise.
    void raise() {
        // Remembers the wish for focus while the window is unmapped: XSetInputFocus on a window
        // that is not viewable is an X error. focus() clears the flag, so in the mapped case it
        // does not fire again at the next MapNotify.
        m_focusWhenMapped = true;
        if (m_mapped) {
            focus();
        }
        XMapRaised(m_display, m_window);
    }

    // Called for each MapNotify and UnmapNotify. A raise() of a hidden window is completed here,
    // once the server has confirmed the mapping.
    void mapped(bool on) {
        m_mapped = on;
        if (on && m_focusWhenMapped) {
            focus();
        }
    }

  private:
    // Looks for the property an EWMH window manager keeps on the root window, naming its own check
    // window. The call also returns Success when the property is missing, so the count of one item
    // is what decides.
    bool windowManagerRuns() {
        Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        bool runs = XGetWindowProperty(m_display, m_root, check, 0, 1, False, XA_WINDOW, &type,
                                       &format, &items, &after, &data) == Success &&
                    items == 1;
        // Xlib may hand back a buffer even when it holds no items, so the pointer is tested, not
        // the count.
        if (data) {
            XFree(data);
        }
        return runs;
    }

    // Asks in two ways. The _NET_ACTIVE_WINDOW message goes to the root window, where a window
    // manager listens through the two substructure masks; XSetInputFocus sets the focus directly
    // and works without a window manager.
    void focus() {
        m_focusWhenMapped = false;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = m_window;
        event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;  // asked for by a pager-like tool: honoured at once
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XSetInputFocus(m_display, m_window, RevertToPointerRoot, CurrentTime);
    }

    Display* m_display;
    Window m_root = 0;
    Window m_window = 0;
    Atom m_deleteWindow = 0;
    GC m_gc = nullptr;
    XImage* m_image = nullptr;
    // The pixels that m_image points into; they have to stay in place between two calls of show().
    mv::PixelBlock m_screen;
    bool m_mapped = false;
    bool m_focusWhenMapped = false;
};

// Lines arriving on the control FIFO. Holding a write end of our own keeps the FIFO from
// reporting end of file each time a writer closes.
class ControlFifo {
  public:
    // Makes the FIFO, or uses what already stands at the path. On false the destructor still
    // closes and removes whatever was opened or made so far.
    bool open(const std::string& path) {
        if (mkfifo(path.c_str(), 0600) == 0) {
            m_path = path;
        } else if (errno != EEXIST) {
            std::fprintf(stderr, "karvu-sim: cannot make %s: %s\n", path.c_str(),
                         std::strerror(errno));
            return false;
        }
        // The order matters: a non-blocking open for writing fails while nobody has the FIFO open
        // for reading, so our own read end comes first. Non-blocking reading also lets this open
        // return before any writer exists.
        m_read = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        m_keep = m_read >= 0 ? ::open(path.c_str(), O_WRONLY | O_NONBLOCK) : -1;
        // Covers both opens, since m_keep is -1 as well when the read end failed.
        if (m_keep < 0) {
            std::fprintf(stderr, "karvu-sim: cannot open %s: %s\n", path.c_str(),
                         std::strerror(errno));
            return false;
        }
        return true;
    }
    ~ControlFifo() {
        if (m_read >= 0) {
            ::close(m_read);
        }
        if (m_keep >= 0) {
            ::close(m_keep);
        }
        if (!m_path.empty()) {
            unlink(m_path.c_str());
        }
    }
    // Stays -1 when no control path was given; the main loop takes that as having no FIFO to
    // watch.
    int fd() const { return m_read; }
    // Reads until the pipe is empty, which the non-blocking read reports as an error that ends the
    // loop. Only complete lines are returned: after "gain exp 1\nlev" the caller gets "gain exp
    // 1", and "lev" waits in m_pending for its remainder.
    std::vector<std::string> readLines() {
        char buffer[4096];
        ssize_t n;
        while ((n = read(m_read, buffer, sizeof buffer)) > 0) {
            m_pending.append(buffer, static_cast<std::size_t>(n));
        }
        std::vector<std::string> lines;
        for (auto end = m_pending.find('\n'); end != std::string::npos;
             end = m_pending.find('\n')) {
            lines.push_back(m_pending.substr(0, end));
            m_pending.erase(0, end + 1);
        }
        return lines;
    }

  private:
    std::string m_path;  // set when we made the FIFO, so we remove it again
    int m_read = -1;
    int m_keep = -1;
    std::string m_pending;
};

}  // namespace

int main(int argc, char** argv) {
    SimGame game;
    // The values shown when neither options nor commands set others.
    game.readings = {125, 5678, 1234567};
    std::string controlPath;
    std::string timelinePath;
    std::string buttonLogPath;
    bool helperWindow = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Apart from --help each option takes a value, so one standing last is a usage error.
        if (i + 1 >= argc) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        std::string value = argv[++i];
        if (game.takeStartOption(arg, value)) {
            continue;
        }
        if (arg == "--control") {
            controlPath = value;
        } else if (arg == "--helper-window") {
            helperWindow = value == "yes";
        } else if (arg == "--timeline") {
            timelinePath = value;
        } else if (arg == "--button-log") {
            buttonLogPath = value;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    // Done before the display is opened, so a bad value ends with exit code 2 even where there is
    // no X server.
    if (std::string error; !game.applyStartCommands(error)) {
        std::fprintf(stderr, "karvu-sim: %s\n", error.c_str());
        return 2;
    }
    std::vector<mv::sim::TimedCommand> timeline;
    if (!timelinePath.empty()) {
        std::ifstream file(timelinePath);
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        // A file that did not open gives nullopt without a parse; error is then empty, and the
        // message below says "cannot read" in its place.
        auto parsed = file ? mv::sim::parseTimeline(text.str(), error) : std::nullopt;
        if (!parsed) {
            std::fprintf(stderr, "karvu-sim: %s: %s\n", timelinePath.c_str(),
                         file ? error.c_str() : "cannot read");
            return 2;
        }
        timeline = std::move(*parsed);
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("karvu-sim: cannot open the display\n", stderr);
        return 1;
    }
    // The rendered words go to the server without conversion, so the visual's red, green and blue
    // have to sit exactly where the pixels hold them.
    Visual* visual = DefaultVisual(display, DefaultScreen(display));
    if (visual->c_class != TrueColor || visual->red_mask != 0xFF0000 ||
        visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) {
        std::fputs("karvu-sim: needs a 24-bit true-colour display\n", stderr);
        XCloseDisplay(display);
        return 1;
    }
    // Installed before the first window request, so that errors from those are reported too.
    XSetErrorHandler(reportError);
    ControlFifo fifo;
    if (!controlPath.empty() && !fifo.open(controlPath)) {
        XCloseDisplay(display);
        return 1;
    }

    bool running = true;
    {
        // The enclosing block ends the window's life before XCloseDisplay, which its destructor's
        // X calls depend on.
        SimWindow window(display, game.title);
        // Toolkits leave hidden windows with the application's title about, made after the
        // main one and so above it; the program must not take them for the game.
        if (helperWindow) {
            // Never mapped, so it stays invisible; the server removes it when the display is
            // closed.
            XStoreName(
                display,
                XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0),
                game.title.c_str());
        }
        window.show(game);
        // Timeline times count from here, after the first show(). The steady clock keeps them
        // right when the system time is changed.
        const auto start = std::chrono::steady_clock::now();
        std::size_t nextTimed = 0;
        auto run = [&](const std::string& command) {
            std::string error;
            auto action = game.apply(command, error);
            if (!action) {
                std::fprintf(stderr, "karvu-sim: %s\n", error.c_str());
                return;
            }
            switch (*action) {
                case WindowAction::Redraw:
                    window.show(game);
                    break;
                case WindowAction::Hide:
                    window.hide();
                    break;
                case WindowAction::Raise:
                    window.raise();
                    break;
                case WindowAction::Rename:
                    window.setTitle(game.title);
                    break;
                case WindowAction::Close:
                    // Only sets the flag; the loops test it and leave, so the window and the FIFO
                    // are cleaned up by their destructors.
                    running = false;
                    break;
            }
            XFlush(display);
        };
        while (running) {
            // Xlib may already have read events into its own queue, where poll does not see them,
            // so they are taken here until none are left.
            while (running && XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == Expose) {
                    window.paint(event.xexpose.x, event.xexpose.y, event.xexpose.width,
                                 event.xexpose.height);
                } else if (event.type == MapNotify) {
                    window.mapped(true);
                } else if (event.type == UnmapNotify) {
                    window.mapped(false);
                } else if (event.type == ClientMessage &&
                           static_cast<Atom>(event.xclient.data.l[0]) == window.deleteWindow()) {
                    running = false;
                } else if (event.type == DestroyNotify) {
                    running = false;
                } else if ((event.type == ButtonPress || event.type == ButtonRelease) &&
                           !buttonLogPath.empty()) {
                    // One line per event, written at once: a test may read it any time.
                    std::ofstream log(buttonLogPath, std::ios::app);
                    log << (event.type == ButtonPress ? "press " : "release ")
                        << event.xbutton.button << "\n";
                }
            }
            auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
            // Runs all commands that are due, not just one, so several of the same moment or a
            // late wake-up are caught up in order. This relies on parseTimeline having sorted
            // them.
            while (running && nextTimed < timeline.size() && timeline[nextTimed].atMs <= elapsed) {
                run(timeline[nextTimed++].command);
            }
            if (!running) {
                break;
            }
            // Requests still in Xlib's buffer would otherwise not reach the server while poll
            // sleeps.
            XFlush(display);
            // -1 waits without limit, which is right once no timed command is left: only X events
            // or FIFO lines can bring work then.
            int timeout = -1;
            if (nextTimed < timeline.size()) {
                // Positive, because the loop above has taken everything due: a command at 1500
                // with 1200 elapsed waits 300 ms. It also fits an int, as parseHundredths stops at
                // 1000000.99 seconds, which is 1000000990 ms.
                timeout = static_cast<int>(timeline[nextTimed].atMs - elapsed);
            }
            pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {fifo.fd(), POLLIN, 0}};
            // Without a FIFO only the first entry is passed. A signal is no reason to stop: the
            // events start at 0, so the check below finds nothing and the loop goes round again.
            if (poll(fds, fifo.fd() >= 0 ? 2 : 1, timeout) < 0 && errno != EINTR) {
                break;
            }
            if (fifo.fd() >= 0 && (fds[1].revents & POLLIN)) {
                for (const std::string& line : fifo.readLines()) {
                    // Lines that arrived together with a "close" are dropped after it, and blank
                    // ones are skipped without an error message.
                    if (running && line.find_first_not_of(" \t\r") != std::string::npos) {
                        run(line);
                    }
                }
            }
        }
    }
    XCloseDisplay(display);
    return 0;
}
