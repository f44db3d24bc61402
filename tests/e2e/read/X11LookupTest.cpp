// The game window's lookup where no window manager lists its clients: the tree walk, on window
// trees of the test's own (frames as a window manager without the client list makes them,
// nested clients, popups, helpers), on an Xvfb of its own with nobody managing it.
#include <gtest/gtest.h>
// After gtest: the X11 macros (None, Bool) clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "OwnXvfb.h"
#include "platform/x11/X11WindowSystem.h"

namespace mv {
namespace {

constexpr const char* kGame = "KARVU Client 2.0";

enum : unsigned {
    kMarked = 1,      // WM_STATE, as a window manager marks its clients
    kUnmapped = 2,    // created, never mapped
    kPopup = 4,       // override-redirect
    kLatin1Only = 8,  // WM_NAME in Latin-1 and no _NET_WM_NAME
};

struct PlannedWindow {
    int parent;  // an earlier window of the case, or -1 for the root; later siblings lie above
    std::string title;
    unsigned flags = 0;
};

struct Case {
    const char* what;
    std::string lookFor;
    std::vector<PlannedWindow> windows;
    int expected;  // the window found, -1 for none
};

class Tree {
  public:
    Tree(Display* display, const std::vector<PlannedWindow>& planned) : m_display(display) {
        const Atom wmState = XInternAtom(display, "WM_STATE", False);
        const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
        for (const PlannedWindow& s : planned) {
            XSetWindowAttributes attributes{};
            attributes.override_redirect = (s.flags & kPopup) != 0;
            const Window parent = s.parent < 0 ? DefaultRootWindow(display) : m_windows[s.parent];
            const Window w =
                XCreateWindow(display, parent, 0, 0, 200, 100, 0, CopyFromParent, InputOutput,
                              CopyFromParent, CWOverrideRedirect, &attributes);
            if (!s.title.empty()) {
                const auto* text = reinterpret_cast<const unsigned char*>(s.title.data());
                const int length = static_cast<int>(s.title.size());
                XChangeProperty(display, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace, text,
                                length);
                if (!(s.flags & kLatin1Only)) {
                    XChangeProperty(display, w, netWmName, utf8, 8, PropModeReplace, text, length);
                }
            }
            if (s.flags & kMarked) {
                const long normal[2] = {1, 0};
                XChangeProperty(display, w, wmState, wmState, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(normal), 2);
            }
            if (!(s.flags & kUnmapped)) {
                XMapWindow(display, w);
            }
            m_windows.push_back(w);
            if (s.parent < 0) {
                m_topLevels.push_back(w);
            }
        }
        XSync(display, False);
    }
    ~Tree() {
        for (Window w : m_topLevels) {
            XDestroyWindow(m_display, w);
        }
        XSync(m_display, False);
    }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    Window operator[](int i) const { return i < 0 ? 0 : m_windows[i]; }

  private:
    Display* m_display;
    std::vector<Window> m_windows;
    std::vector<Window> m_topLevels;
};

TEST(X11Lookup, WithoutClientListTheTreeWalkFindsTheClientOfEachTopLevel) {
    test::OwnXvfb xvfb{{"-screen", "0", "640x480x24"}};
    ASSERT_NE(xvfb.display(), nullptr) << "Xvfb did not start on " << xvfb.name();
    auto windows = X11WindowSystem::open(xvfb.name());
    ASSERT_TRUE(windows);
    const std::string longer = std::string(kGame) + " 2";
    const Case cases[] = {
        {"a plain top-level is its own client", kGame, {{-1, kGame}}, 0},
        {"an unmapped helper is not", kGame, {{-1, kGame, kUnmapped}}, -1},
        {"a popup is not", kGame, {{-1, kGame, kPopup}}, -1},
        {"a marked top-level is, even unmapped", kGame, {{-1, kGame, kMarked | kUnmapped}}, 0},
        {"the marked client inside a frame", kGame, {{-1, ""}, {0, kGame, kMarked}}, 1},
        {"two frames deep", kGame, {{-1, ""}, {0, ""}, {1, kGame, kMarked}}, 2},
        {"the topmost marked child decides",
         kGame,
         {{-1, ""}, {0, "other", kMarked}, {0, kGame, kMarked}},
         2},
        {"a marked child above hides the game's window below it",
         kGame,
         {{-1, ""}, {0, kGame, kMarked}, {0, "other", kMarked}},
         -1},
        {"a marked top-level is the client, not its children",
         kGame,
         {{-1, "other", kMarked}, {0, kGame, kMarked}},
         -1},
        {"an unmarked child is no client: its frame is", kGame, {{-1, ""}, {0, kGame}}, -1},
        {"nothing below a marked window counts",
         kGame,
         {{-1, ""}, {0, "other", kMarked}, {1, kGame, kMarked}},
         -1},
        {"of two, the topmost", kGame, {{-1, kGame}, {-1, kGame}}, 1},
        {"the game among frames and plain windows",
         kGame,
         {{-1, "a"}, {-1, ""}, {1, kGame, kMarked}, {-1, "b"}, {3, "c"}},
         2},
        {"only WM_NAME, Latin-1", "KARVU Caf\u00e9", {{-1, "KARVU Caf\xe9", kLatin1Only}}, 0},
        {"a longer title is another", kGame, {{-1, longer}}, -1},
        {"a longer WM_NAME is another", kGame, {{-1, longer, kLatin1Only}}, -1},
    };
    for (const Case& c : cases) {
        Tree tree(xvfb.display(), c.windows);
        EXPECT_EQ(windows->findWindow(c.lookFor).id, tree[c.expected]) << c.what;
    }
}

// The watch looks the game up several times a second, and the lookup keeps what it found for as
// long as nothing changes: every change made since must show in the next answer.
class KeptAnswers : public ::testing::Test {
  protected:
    struct Change {
        const char* what;
        std::function<void(const Tree&)> make;
        int expected;
        bool afterPause = false;  // the lookup before the change comes after a pause
    };

    void SetUp() override {
        ASSERT_NE(display, nullptr) << "Xvfb did not start on " << xvfb.name();
        windows = X11WindowSystem::open(xvfb.name());
        ASSERT_TRUE(windows);
    }

    void rename(Window w, const std::string& title) const {
        XStoreName(display, w, title.c_str());
        XChangeProperty(display, w, netWmName, XInternAtom(display, "UTF8_STRING", False), 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()),
                        static_cast<int>(title.size()));
    }

    // On a fresh desktop for each change, made ready by prepare: found is what the lookups find
    // before the change, the change's own expected what the lookup finds after it.
    void expectEachShows(const std::vector<PlannedWindow>& desktop,
                         const std::function<void(const Tree&)>& prepare, int found,
                         const std::vector<Change>& changes) const {
        for (const Change& change : changes) {
            Tree tree(display, desktop);
            prepare(tree);
            XSync(display, False);
            // Twice: from the second lookup of a quick series on, the answer is kept.
            ASSERT_EQ(windows->findWindow(kGame).id, tree[found]) << change.what;
            ASSERT_EQ(windows->findWindow(kGame).id, tree[found]) << change.what;
            if (change.afterPause) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2100));
                ASSERT_EQ(windows->findWindow(kGame).id, tree[found]) << change.what;
            }
            change.make(tree);
            XSync(display, False);
            EXPECT_EQ(windows->findWindow(kGame).id, tree[change.expected]) << change.what;
        }
    }

    test::OwnXvfb xvfb{{"-screen", "0", "640x480x24"}};
    Display* display = xvfb.display();
    std::unique_ptr<X11WindowSystem> windows;
    const Atom netWmName = display ? XInternAtom(display, "_NET_WM_NAME", False) : 0;
    const Atom wmState = display ? XInternAtom(display, "WM_STATE", False) : 0;
};

TEST_F(KeptAnswers, WithoutClientListEachChangeShowsInTheNextLookup) {
    // From the bottom: 0, a plain window of the game's title; 1, a frame holding 2, the game's
    // marked client; 3, a frame holding 4, another client; 5, an unmapped helper of the game's
    // title; 6 and 7, plain windows, 7 with a Latin-1 WM_NAME alone. 2 is found.
    const std::vector<PlannedWindow> desktop = {{-1, kGame},           {-1, ""},
                                                {1, kGame, kMarked},   {-1, ""},
                                                {3, "other", kMarked}, {-1, kGame, kUnmapped},
                                                {-1, "plain"},         {-1, "latin", kLatin1Only}};
    expectEachShows(
        desktop, [](const Tree&) {}, 2,
        {
            {"nothing changed", [](const Tree&) {}, 2},
            {"the game renamed", [&](const Tree& t) { rename(t[2], "renamed"); }, 0},
            {"a window above renamed to the game's title",
             [&](const Tree& t) { rename(t[6], kGame); }, 6},
            {"a WM_NAME alone renamed", [&](const Tree& t) { XStoreName(display, t[7], kGame); },
             7},
            {"the game's mark taken away",
             [&](const Tree& t) { XDeleteProperty(display, t[2], wmState); }, 0},
            {"the helper mapped", [&](const Tree& t) { XMapWindow(display, t[5]); }, 5},
            {"the plain window raised", [&](const Tree& t) { XRaiseWindow(display, t[0]); }, 0},
            {"the game's client destroyed", [&](const Tree& t) { XDestroyWindow(display, t[2]); },
             0},
            {"the game's client moved into the other frame, below its client",
             [&](const Tree& t) {
                 XReparentWindow(display, t[2], t[3], 0, 0);
                 XLowerWindow(display, t[2]);
             },
             0},
            {"the game renamed after a pause", [&](const Tree& t) { rename(t[2], "renamed"); }, 0,
             true},
        });
}

TEST_F(KeptAnswers, WithClientListEachChangeShowsInTheNextLookup) {
    const Window root = display ? DefaultRootWindow(display) : 0;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    auto point = [&](Window on, Atom name, const std::vector<Window>& to) {
        std::vector<long> ids(to.begin(), to.end());
        XChangeProperty(display, on, name, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(ids.data()),
                        static_cast<int>(ids.size()));
    };
    // Marked clients 0 and 1 with the game's title, and 2, stacked on the screen in this
    // order; the window manager's list, 1, 0, 2 from the bottom, and 4, its check window (in
    // 3, so that it can go before the desktop): the list finds 0, the stacking alone 1.
    const std::vector<PlannedWindow> desktop = {{-1, kGame, kMarked},
                                                {-1, kGame, kMarked},
                                                {-1, "plain", kMarked},
                                                {-1, "", kUnmapped},
                                                {3, "", kUnmapped}};
    auto manage = [&](const Tree& t) {
        point(t[4], check, {t[4]});
        point(root, check, {t[4]});
        point(root, list, {t[1], t[0], t[2]});
    };
    expectEachShows(
        desktop, manage, 0,
        {
            {"nothing changed", [](const Tree&) {}, 0},
            {"the list restacked",
             [&](const Tree& t) {
                 point(root, list, {t[0], t[1], t[2]});
             },
             1},
            {"the client found renamed", [&](const Tree& t) { rename(t[0], "renamed"); }, 1},
            {"a client above it renamed to the game's title",
             [&](const Tree& t) { rename(t[2], kGame); }, 2},
            {"the client found taken off the list",
             [&](const Tree& t) {
                 point(root, list, {t[1], t[2]});
             },
             1},
            {"the window manager gone with its check window",
             [&](const Tree& t) { XDestroyWindow(display, t[4]); }, 1},
            {"the check taken off the root",
             [&](const Tree&) { XDeleteProperty(display, root, check); }, 1},
        });
}

TEST(X11Lookup, WithoutActiveWindowRecordTheFocusedFrameGivesItsClient) {
    test::OwnXvfb xvfb{{"-screen", "0", "640x480x24"}};
    Display* display = xvfb.display();
    ASSERT_NE(display, nullptr) << "Xvfb did not start on " << xvfb.name();
    auto windows = X11WindowSystem::open(xvfb.name());
    ASSERT_TRUE(windows);
    Tree tree(display, {{-1, ""}, {0, ""}, {1, kGame, kMarked}, {-1, "other"}});
    XSetInputFocus(display, tree[1], RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    EXPECT_EQ(windows->foregroundWindow().id, tree[2]);
    XSetInputFocus(display, tree[3], RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    EXPECT_EQ(windows->foregroundWindow().id, tree[3]);
}

}  // namespace
}  // namespace mv
