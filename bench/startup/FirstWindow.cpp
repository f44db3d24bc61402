// first-window PROGRAM [ARGS...]: starts PROGRAM and waits for the first top-level window to be
// mapped on the root window (the window itself, or its frame under a window manager). Prints
// "MILLISECONDS RSS_KIB TITLE": the time from the start to that map, the program's resident
// memory then and the title of the window shown (a message box instead of the main window
// tells in it), and ends the program. Fails when no window shows within 20 seconds.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// The title (_NET_WM_NAME) of window or, under a window manager's frame, of the client inside it.
std::string titleIn(Display* display, Window window) {
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* name = nullptr;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &items,
                           &left, &name) == Success &&
        name) {
        std::string title(reinterpret_cast<char*>(name), items);
        XFree(name);
        if (!title.empty()) {
            return title;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::string title;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && title.empty(); ++i) {
            title = titleIn(display, children[i]);
        }
        XFree(children);
    }
    return title;
}

// Waits for a map of a managed window (menus and tooltips are override-redirect); 0 when none
// comes in time.
Window waitForMap(Display* display, double deadlineMs) {
    const int fd = ConnectionNumber(display);
    while (true) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                return event.xmap.window;
            }
        }
        const double left = deadlineMs - nowMs();
        if (left <= 0) {
            return 0;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(left) + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first-window PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first-window: no display\n");
        return 1;
    }
    // A window that goes while its title is read is no reason to end (Xlib's default).
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::perror("first-window: exec");
        _exit(127);
    }
    if (pid < 0) {
        std::perror("first-window: fork");
        return 1;
    }
    const Window mapped = waitForMap(display, start + 20000);
    const double elapsed = nowMs() - start;
    const long rss = residentKib(pid);
    const std::string title = mapped ? titleIn(display, mapped) : std::string();
    // Killed, not asked to close: what it does after the window showed is not measured.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!mapped) {
        std::fprintf(stderr, "first-window: %s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %ld %s\n", elapsed, rss, title.c_str());
    return 0;
}
