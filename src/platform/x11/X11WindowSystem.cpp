#include "platform/x11/X11WindowSystem.h"

#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/x11/X11Image.h"

namespace mv {

namespace {

// Xlib's error handler takes no context, so the error of the call in progress lands here.
int g_trappedError = 0;

int recordError(Display*, XErrorEvent* event) {
    g_trappedError = event->error_code;
    return 0;
}

// The default handler ends the process on a BadWindow or BadMatch (a window destroyed during a
// tree walk, a rectangle off the screen, an unmapped window); inside a trap they become values.
// Only requests with replies run inside a trap, so every error has arrived when it ends.
class ErrorTrap {
  public:
    ErrorTrap() : m_previous(XSetErrorHandler(recordError)) { g_trappedError = 0; }
    ~ErrorTrap() { XSetErrorHandler(m_previous); }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    bool failed() const { return g_trappedError != 0; }
    void clear() { g_trappedError = 0; }

  private:
    XErrorHandler m_previous;
};

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Waits for the answer to a request sent through xcb; an error (a window gone meanwhile) gives
// none.
template <typename T, typename Cookie>
Reply<T> await(T* (*fetch)(xcb_connection_t*, Cookie, xcb_generic_error_t**), xcb_connection_t* xcb,
               Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    Reply<T> reply(fetch(xcb, cookie, &error));
    std::free(error);
    return reply;
}

std::string latin1ToUtf8(const unsigned char* text, std::size_t length) {
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        unsigned char c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

struct X11WindowSystem::Connection {
    Display* display = nullptr;
    // Every screen's root, the default screen's first: the game may be on any screen of the
    // display.
    std::vector<Window> roots;
    Atom netWmName = 0;
    Atom utf8String = 0;
    Atom wmState = 0;
    Atom netActiveWindow = 0;
    Atom netSupportingWmCheck = 0;
    Atom netClientListStacking = 0;
    // Xlib's own connection seen through xcb: many requests go out before the first reply is
    // awaited, where Xlib waits for each.
    xcb_connection_t* xcb = nullptr;

    // A lookup's answer stays good until one of the windows it asked about changes: each of
    // them tells this connection of its own properties and of its going; the roots and the
    // windows a tree walk went through also of their children's coming, going, mapping,
    // restacking and reparenting. Only while lookups come often: the server would otherwise
    // keep the changes told for a connection that reads them rarely.
    std::unordered_set<Window> watched;
    std::map<std::string, Window> keptAnswers;  // title looked for: the window found, or 0
    std::chrono::steady_clock::time_point lastLookup;
    bool watching = false;  // the lookups come often enough
    static constexpr std::chrono::seconds kOftenEnough{2};
    static constexpr std::uint32_t kClientMask =
        XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    static constexpr std::uint32_t kTreeMask = kClientMask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;

    ~Connection() {
        if (display) {
            XCloseDisplay(display);
        }
    }

    struct Property {
        Atom type = 0;
        int format = 0;
        std::vector<unsigned char> data;  // format 32 items are longs, as Xlib hands them out
        unsigned long items = 0;
        unsigned long bytesAfter = 0;  // what a shortened read left out
    };

    std::optional<Property> property(Window window, Atom name, long maxLongs = 1 << 16) const {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, name, 0, maxLongs, False, AnyPropertyType, &type,
                               &format, &items, &after, &data) != Success) {
            return std::nullopt;
        }
        std::optional<Property> result;
        if (type != 0) {
            std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
            result = Property{type, format, std::vector<unsigned char>(data, data + items * unit),
                              items, after};
        }
        if (data) {
            XFree(data);
        }
        return result;
    }

    static Window windowIn(const std::optional<Property>& value) {
        if (!value || value->type != XA_WINDOW || value->format != 32 || value->items < 1) {
            return 0;
        }
        unsigned long id = 0;
        std::memcpy(&id, value->data.data(), sizeof id);
        return id;
    }

    // _NET_WM_NAME when it is UTF-8, else WM_NAME in whatever encoding it came.
    std::optional<std::string> titleFrom(const std::optional<Property>& utf8Name,
                                         const std::optional<Property>& name) const {
        if (utf8Name && utf8Name->type == utf8String && utf8Name->format == 8) {
            return std::string(utf8Name->data.begin(), utf8Name->data.end());
        }
        if (!name || name->format != 8) {
            return std::nullopt;
        }
        if (name->type == utf8String) {
            return std::string(name->data.begin(), name->data.end());
        }
        if (name->type == XA_STRING) {
            return latin1ToUtf8(name->data.data(), name->data.size());
        }
        // Compound text and the like: Xlib knows how to turn them into UTF-8.
        std::vector<unsigned char> bytes = name->data;
        XTextProperty text{bytes.data(), name->type, name->format, name->items};
        char** list = nullptr;
        int count = 0;
        std::optional<std::string> result;
        if (Xutf8TextPropertyToTextList(display, &text, &list, &count) >= Success && count > 0) {
            result = std::string(list[0]);
        }
        if (list) {
            XFreeStringList(list);
        }
        return result;
    }

    // Requests through xcb go out at once; their answers are read afterwards, so a batch of
    // them costs one round trip.
    xcb_get_property_cookie_t ask(Window window, Atom name,
                                  std::uint32_t maxLongs = 1 << 16) const {
        return xcb_get_property(xcb, 0, static_cast<xcb_window_t>(window),
                                static_cast<xcb_atom_t>(name), XCB_GET_PROPERTY_TYPE_ANY, 0,
                                maxLongs);
    }

    // While watching, a window not watched yet is from now on (see watched): sent before the
    // window is read, so that a change after the reading is told. Checked: a window gone
    // meanwhile gives an error of this request, not one for Xlib.
    std::optional<xcb_void_cookie_t> watchRequest(Window window, std::uint32_t mask) const {
        if (!watching || watched.count(window) != 0) {
            return std::nullopt;
        }
        return xcb_change_window_attributes_checked(xcb, static_cast<xcb_window_t>(window),
                                                    XCB_CW_EVENT_MASK, &mask);
    }

    // Whether the window is watched now; asked once a later request's answer is in, it costs no
    // round trip.
    bool watchTaken(const std::optional<xcb_void_cookie_t>& request, Window window) {
        if (request) {
            xcb_generic_error_t* error = xcb_request_check(xcb, *request);
            if (!error) {
                watched.insert(window);
            }
            std::free(error);
        }
        return watched.count(window) != 0;
    }

    // Whether a change told may change what a lookup finds: a window's coming, going, mapping,
    // moving in the stack or being reparented, a title or mark, a window manager's arrival or a
    // change of its client list.
    bool mattersToLookups(const XEvent& event) const {
        switch (event.type) {
            case PropertyNotify: {
                const Atom name = event.xproperty.atom;
                return name == XA_WM_NAME || name == netWmName || name == wmState ||
                       name == netSupportingWmCheck || name == netClientListStacking;
            }
            case CreateNotify:
            case DestroyNotify:
            case MapNotify:
            case UnmapNotify:
            case ReparentNotify:
            case ConfigureNotify:
            case GravityNotify:
            case CirculateNotify:
                return true;
            default:
                return false;
        }
    }

    // Reads the changes told since the last look and forgets the answers kept when one of them
    // matters. With settle, a round trip first makes sure that every change the server
    // made up to now has been told.
    void takeChanges(bool settle) {
        if (settle) {
            XSync(display, False);
        }
        for (int queued = XPending(display); queued > 0; queued = XPending(display)) {
            for (; queued > 0; --queued) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == DestroyNotify) {
                    watched.erase(event.xdestroywindow.window);
                }
                if (mattersToLookups(event)) {
                    keptAnswers.clear();
                }
            }
        }
    }

    // Nothing is told anymore, and nothing that was is kept.
    void stopWatching() {
        const std::uint32_t none = 0;
        for (Window window : watched) {
            xcb_discard_reply(
                xcb, xcb_change_window_attributes_checked(xcb, static_cast<xcb_window_t>(window),
                                                          XCB_CW_EVENT_MASK, &none)
                         .sequence);
        }
        watched.clear();
        keptAnswers.clear();
    }

    // The answer in the form property() gives; nullopt for a property that is not there or a
    // window that is gone.
    std::optional<Property> answer(xcb_get_property_cookie_t cookie) const {
        const auto reply = await(xcb_get_property_reply, xcb, cookie);
        std::optional<Property> result;
        if (reply && reply->type != XCB_NONE) {
            const auto* data =
                static_cast<const unsigned char*>(xcb_get_property_value(reply.get()));
            Property p{reply->type, reply->format, {}, reply->value_len, reply->bytes_after};
            if (reply->format == 32) {
                // As Xlib hands them out: one long per item.
                p.data.resize(reply->value_len * sizeof(long));
                for (std::uint32_t i = 0; i < reply->value_len; ++i) {
                    std::uint32_t item = 0;
                    std::memcpy(&item, data + i * 4, 4);
                    const long value = static_cast<long>(item);
                    std::memcpy(p.data.data() + i * sizeof(long), &value, sizeof value);
                }
            } else {
                p.data.assign(data, data + xcb_get_property_value_length(reply.get()));
            }
            result = std::move(p);
        }
        return result;
    }

    // Titles are read in two batches: _NET_WM_NAME of all, then WM_NAME of those that have no
    // UTF-8 one (usually none). Each is read only as far as needed to tell whether it is the
    // title looked for: a longer UTF-8 or Latin-1 text cannot be it; only a long title in
    // another encoding is read again whole.
    static std::uint32_t longsToCompare(const std::string& exactTitle) {
        return static_cast<std::uint32_t>(exactTitle.size() / 4 + 2);
    }

    // The title in a _NET_WM_NAME answer; nullopt when it holds none in UTF-8.
    std::optional<std::string> utf8Title(xcb_get_property_cookie_t cookie) const {
        auto utf8Name = answer(cookie);
        if (utf8Name && utf8Name->type == utf8String && utf8Name->format == 8) {
            return titleFrom(utf8Name, std::nullopt);
        }
        return std::nullopt;
    }

    // The titles of windows that utf8Title left open (nullopt), from WM_NAME, in one batch.
    void titlesFromNames(const std::vector<Window>& windows,
                         std::vector<std::optional<std::string>>& titles,
                         std::uint32_t longs) const {
        std::vector<std::size_t> open;
        std::vector<xcb_get_property_cookie_t> requests;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (!titles[i]) {
                open.push_back(i);
                requests.push_back(ask(windows[i], XA_WM_NAME, longs));
            }
        }
        for (std::size_t k = 0; k < open.size(); ++k) {
            const std::size_t i = open[k];
            auto name = answer(requests[k]);
            if (name && name->bytesAfter > 0 && name->type != utf8String &&
                name->type != XA_STRING) {
                name = property(windows[i], XA_WM_NAME);
            }
            titles[i] = titleFrom(std::nullopt, name);
        }
    }

    // The window manager's client list, topmost first; nullopt when it keeps no such list.
    static std::optional<std::vector<Window>> clientsTopFirst(const std::optional<Property>& list) {
        if (!list || list->type != XA_WINDOW || list->format != 32) {
            return std::nullopt;
        }
        std::vector<Window> clients(list->items);
        for (std::size_t i = 0; i < list->items; ++i) {
            unsigned long id = 0;
            std::memcpy(&id, list->data.data() + i * sizeof id, sizeof id);
            clients[list->items - 1 - i] = id;  // the list runs bottom to top
        }
        return clients;
    }

    std::vector<Window> childrenTopFirst(xcb_query_tree_cookie_t cookie) const {
        const auto reply = await(xcb_query_tree_reply, xcb, cookie);
        std::vector<Window> result;
        if (reply) {
            const xcb_window_t* children = xcb_query_tree_children(reply.get());
            const int count = xcb_query_tree_children_length(reply.get());
            // The server lists them bottom first.
            for (int i = count - 1; i >= 0; --i) {
                result.push_back(children[i]);
            }
        }
        return result;
    }

    // The ancestor whose parent is the root: the window manager's frame, or the window itself
    // when nobody reparented it.
    Window topLevelOf(Window window) const {
        while (window != 0) {
            const auto reply = await(xcb_query_tree_reply, xcb,
                                     xcb_query_tree(xcb, static_cast<xcb_window_t>(window)));
            if (!reply) {
                return 0;
            }
            const Window parent = reply->parent;
            if (parent == reply->root || parent == 0) {
                return window;
            }
            window = parent;
        }
        return 0;
    }

    // The application's own window inside each top-level, in their order (0 for none): the
    // first below it, depth first and topmost first, that the window manager marked with
    // WM_STATE. Without a window manager nobody marks anything; then a mapped top-level that is
    // not a popup is the client. Unmapped helpers with the game's title stay out either way.
    // With exactTitle, only clients of that title are kept (the others are 0).
    // Every answer costs the server a write of its own, so only what decides is asked: the
    // tree one level at a time, every window of a level in one batch with its UTF-8 title and
    // (below the top-levels) its mark; going down only below windows that are not marked. A
    // top-level's own mark matters only when it has children (asked with them) or when its
    // title is the one looked for: a last batch asks that, whether it is mapped, and WM_NAME
    // where there was no UTF-8 title. With exactTitle, while watching, every window gone
    // through is watched.
    std::vector<Window> clientsOf(const std::vector<Window>& topLevels,
                                  const std::string* exactTitle) {
        struct Node {
            Window window = 0;
            bool topLevel = false;
            std::size_t parent = 0;             // for windows below a top-level
            std::optional<bool> marked;         // asked only where it decides
            std::vector<std::size_t> children;  // topmost first
            std::optional<std::string> title;
        };
        struct Requests {
            std::size_t node;
            std::optional<xcb_void_cookie_t> watch;  // sent before the window is read
            xcb_query_tree_cookie_t tree;
            xcb_get_property_cookie_t title;
            std::optional<xcb_get_property_cookie_t> state;
        };
        const std::uint32_t longs = exactTitle ? longsToCompare(*exactTitle) : 0;
        std::vector<Node> nodes;
        std::vector<std::size_t> fresh;
        for (Window topLevel : topLevels) {
            fresh.push_back(nodes.size());
            nodes.push_back({topLevel, true, 0, std::nullopt, {}, std::nullopt});
        }
        // A top-level that is its own candidate and not known to be marked: its mark and
        // whether it is shown. Without a title every top-level may be that: asked at once.
        struct Shown {
            xcb_get_property_cookie_t state;
            xcb_get_window_attributes_cookie_t attributes;
        };
        std::vector<std::optional<Shown>> shown(topLevels.size());
        auto askShown = [&](std::size_t k) {
            shown[k] =
                Shown{ask(topLevels[k], wmState, 0),
                      xcb_get_window_attributes(xcb, static_cast<xcb_window_t>(topLevels[k]))};
        };
        for (std::size_t k = 0; k < topLevels.size() && !exactTitle; ++k) {
            askShown(k);
        }
        std::vector<std::size_t> parents;  // top-levels with children: their marks
        while (!fresh.empty() || !parents.empty()) {
            std::vector<Requests> asked;
            for (std::size_t i : fresh) {
                const Window w = nodes[i].window;
                asked.push_back(
                    {i, exactTitle ? watchRequest(w, kTreeMask) : std::nullopt,
                     xcb_query_tree(xcb, static_cast<xcb_window_t>(w)),
                     exactTitle ? ask(w, netWmName, longs) : xcb_get_property_cookie_t{},
                     nodes[i].topLevel ? std::nullopt : std::optional(ask(w, wmState, 0))});
            }
            std::vector<xcb_get_property_cookie_t> parentStates;
            for (std::size_t t : parents) {
                parentStates.push_back(ask(nodes[t].window, wmState, 0));
            }
            for (std::size_t k = 0; k < parents.size(); ++k) {
                nodes[parents[k]].marked = answer(parentStates[k]).has_value();
            }
            std::vector<std::size_t> next;
            std::vector<std::size_t> nextParents;
            for (const Requests& r : asked) {
                const std::size_t i = r.node;
                if (exactTitle) {
                    nodes[i].title = utf8Title(r.title);
                }
                if (r.state) {
                    nodes[i].marked = answer(*r.state).has_value();
                }
                const std::vector<Window> children = childrenTopFirst(r.tree);
                watchTaken(r.watch, nodes[i].window);
                // Below a marked window nothing counts; a top-level's children are asked
                // along with its mark, and go no further when it has one.
                const Node& parent = nodes[nodes[i].parent];
                const bool goDown =
                    nodes[i].topLevel ||
                    (!*nodes[i].marked && !(parent.topLevel && parent.marked.value_or(false)));
                if (children.empty() || !goDown) {
                    continue;
                }
                if (nodes[i].topLevel) {
                    nextParents.push_back(i);
                }
                for (Window child : children) {
                    nodes[i].children.push_back(nodes.size());
                    next.push_back(nodes.size());
                    nodes.push_back({child, false, i, std::nullopt, {}, std::nullopt});
                }
            }
            fresh = std::move(next);
            parents = std::move(nextParents);
        }
        // Each top-level's candidate: its first marked window, else itself.
        std::vector<std::size_t> candidate(topLevels.size());
        for (std::size_t k = 0; k < topLevels.size(); ++k) {
            std::vector<std::size_t> pending{k};
            candidate[k] = k;
            while (!pending.empty()) {
                const std::size_t i = pending.back();
                pending.pop_back();
                if (nodes[i].marked.value_or(false)) {
                    candidate[k] = i;
                    break;
                }
                pending.insert(pending.end(), nodes[i].children.rbegin(), nodes[i].children.rend());
            }
        }
        std::vector<Window> clients(topLevels.size());
        std::vector<std::optional<std::string>> titles(topLevels.size());
        for (std::size_t k = 0; k < topLevels.size(); ++k) {
            clients[k] = nodes[candidate[k]].window;
            titles[k] = std::move(nodes[candidate[k]].title);
        }
        for (std::size_t k = 0; k < topLevels.size() && exactTitle; ++k) {
            const bool mayMatch = !titles[k] || *titles[k] == *exactTitle;
            if (candidate[k] == k && !nodes[k].marked.value_or(false) && mayMatch) {
                askShown(k);
            }
        }
        if (exactTitle) {
            titlesFromNames(clients, titles, longs);
        }
        for (std::size_t k = 0; k < topLevels.size(); ++k) {
            bool usable = candidate[k] != k || nodes[k].marked.value_or(false);
            if (shown[k]) {
                const auto reply =
                    await(xcb_get_window_attributes_reply, xcb, shown[k]->attributes);
                const bool marked = answer(shown[k]->state).has_value();
                usable = usable || marked ||
                         (reply && reply->map_state != XCB_MAP_STATE_UNMAPPED &&
                          !reply->override_redirect);
            }
            if (!usable || (exactTitle && titles[k] != *exactTitle)) {
                clients[k] = 0;
            }
        }
        return clients;
    }

    Window clientOf(Window topLevel) { return clientsOf({topLevel}, nullptr).front(); }

    // The window of that title on one screen, topmost first, as the desktop's own lookup
    // answers when two windows share a title. A window manager lists its clients (the windows
    // it marked with WM_STATE): a few round trips whatever the number of windows. Without one,
    // the tree is walked a level at a time. A window manager that exited leaves its check
    // window's id behind on the root: the check window must name itself. keepable tells
    // whether every window the answer depends on is watched.
    Window findOn(Window root, const std::string& exactTitle, bool& keepable) {
        const auto rootWatch = watchRequest(root, kTreeMask);
        auto checkRequest = ask(root, netSupportingWmCheck, 1);
        auto listRequest = ask(root, netClientListStacking);
        auto treeRequest = xcb_query_tree(xcb, static_cast<xcb_window_t>(root));
        const Window check = windowIn(answer(checkRequest));
        auto clients = clientsTopFirst(answer(listRequest));
        const std::vector<Window> topLevels = childrenTopFirst(treeRequest);
        keepable = watchTaken(rootWatch, root);
        if (check != 0 && clients) {
            const std::uint32_t longs = longsToCompare(exactTitle);
            const auto checkWatch = watchRequest(check, kClientMask);
            auto checkAgain = ask(check, netSupportingWmCheck, 1);
            std::vector<std::optional<xcb_void_cookie_t>> clientWatches;
            std::vector<xcb_get_property_cookie_t> utf8Requests;
            clientWatches.reserve(clients->size());
            utf8Requests.reserve(clients->size());
            for (Window client : *clients) {
                clientWatches.push_back(watchRequest(client, kClientMask));
                utf8Requests.push_back(ask(client, netWmName, longs));
            }
            std::vector<std::optional<std::string>> titles;
            titles.reserve(clients->size());
            for (std::size_t i = 0; i < clients->size(); ++i) {
                titles.push_back(utf8Title(utf8Requests[i]));
                keepable = watchTaken(clientWatches[i], (*clients)[i]) && keepable;
            }
            titlesFromNames(*clients, titles, longs);
            const bool runs = windowIn(answer(checkAgain)) == check;
            keepable = watchTaken(checkWatch, check) && keepable;
            if (runs) {
                for (std::size_t i = 0; i < clients->size(); ++i) {
                    if (titles[i] == exactTitle) {
                        return (*clients)[i];
                    }
                }
                return 0;
            }
        }
        for (Window client : clientsOf(topLevels, &exactTitle)) {
            if (client != 0) {
                return client;
            }
        }
        return 0;
    }

    // The root of the screen that keyboard input goes to: the focus window's, else the one the
    // pointer is on. One screen asks nothing.
    Window focusedRoot() const {
        if (roots.size() == 1) {
            return roots.front();
        }
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        Window rootReturn = 0;
        Window child = 0;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned int width = 0, height = 0, border = 0, depth = 0;
        if (focus != PointerRoot && focus != 0 &&
            XGetGeometry(display, focus, &rootReturn, &x, &y, &width, &height, &border, &depth)) {
            return rootReturn;
        }
        if (XQueryPointer(display, roots.front(), &rootReturn, &child, &x, &y, &wx, &wy, &border) &&
            rootReturn != 0) {
            return rootReturn;
        }
        return roots.front();
    }

    // Where a window lies on the screen that shows it: its size, its top-left in the root's
    // coordinates and the size of that root (the game's screen, whichever of the display's
    // screens it is on). nullopt when the window is gone.
    struct Placement {
        unsigned int width = 0, height = 0;
        int rootX = 0, rootY = 0;
        unsigned int rootWidth = 0, rootHeight = 0;
    };
    // One round trip: the window's place is asked against the default screen's root along
    // with its size; only a window on another screen is asked again against its own.
    std::optional<Placement> placementOf(Window window) const {
        const auto w = static_cast<xcb_window_t>(window);
        auto geometryRequest = xcb_get_geometry(xcb, w);
        auto translationRequest =
            xcb_translate_coordinates(xcb, w, static_cast<xcb_window_t>(roots.front()), 0, 0);
        auto screenRequest = xcb_get_geometry(xcb, static_cast<xcb_window_t>(roots.front()));
        const auto geometry = await(xcb_get_geometry_reply, xcb, geometryRequest);
        auto translation = await(xcb_translate_coordinates_reply, xcb, translationRequest);
        auto screen = await(xcb_get_geometry_reply, xcb, screenRequest);
        if (geometry && geometry->root != roots.front()) {
            translation = await(xcb_translate_coordinates_reply, xcb,
                                xcb_translate_coordinates(xcb, w, geometry->root, 0, 0));
            screen = await(xcb_get_geometry_reply, xcb, xcb_get_geometry(xcb, geometry->root));
        }
        if (!geometry || !translation || !translation->same_screen || !screen) {
            return std::nullopt;
        }
        return Placement{geometry->width,    geometry->height, translation->dst_x,
                         translation->dst_y, screen->width,    screen->height};
    }

    // The part of a rectangle of window that lies inside both the window and the screen, in
    // the window's coordinates; nullopt when nothing does or the window is gone.
    std::optional<WindowRect> readablePart(Window window, int sx, int sy, int width,
                                           int height) const {
        const auto p = placementOf(window);
        if (!p) {
            return std::nullopt;
        }
        long long x0 = std::max<long long>({sx, 0, -static_cast<long long>(p->rootX)});
        long long y0 = std::max<long long>({sy, 0, -static_cast<long long>(p->rootY)});
        long long x1 = std::min<long long>({static_cast<long long>(sx) + width, p->width,
                                            static_cast<long long>(p->rootWidth) - p->rootX});
        long long y1 = std::min<long long>({static_cast<long long>(sy) + height, p->height,
                                            static_cast<long long>(p->rootHeight) - p->rootY});
        if (x0 >= x1 || y0 >= y1) {
            return std::nullopt;
        }
        return WindowRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
    }
};

std::unique_ptr<X11WindowSystem> X11WindowSystem::open(const std::string& displayName) {
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!connection->display) {
        return nullptr;
    }
    Display* display = connection->display;
    connection->roots.push_back(DefaultRootWindow(display));
    for (int screen = 0; screen < ScreenCount(display); ++screen) {
        if (screen != DefaultScreen(display)) {
            connection->roots.push_back(RootWindow(display, screen));
        }
    }
    const char* names[] = {"_NET_WM_NAME",
                           "UTF8_STRING",
                           "WM_STATE",
                           "_NET_ACTIVE_WINDOW",
                           "_NET_SUPPORTING_WM_CHECK",
                           "_NET_CLIENT_LIST_STACKING"};
    Atom atoms[6] = {};
    XInternAtoms(display, const_cast<char**>(names), 6, False, atoms);
    connection->netWmName = atoms[0];
    connection->utf8String = atoms[1];
    connection->wmState = atoms[2];
    connection->netActiveWindow = atoms[3];
    connection->netSupportingWmCheck = atoms[4];
    connection->netClientListStacking = atoms[5];
    connection->xcb = XGetXCBConnection(display);
    return std::unique_ptr<X11WindowSystem>(new X11WindowSystem(std::move(connection)));
}

X11WindowSystem::X11WindowSystem(std::unique_ptr<Connection> connection)
    : m_connection(std::move(connection)) {}

X11WindowSystem::~X11WindowSystem() = default;

WindowHandle X11WindowSystem::findWindow(const std::string& exactTitle) {
    Connection& c = *m_connection;
    ErrorTrap trap;
    // The watch asks several times a second on a desktop that mostly stands still: an answer
    // costs a round trip for as long as nothing it depends on changes.
    const auto now = std::chrono::steady_clock::now();
    c.watching = now - c.lastLookup <= Connection::kOftenEnough;
    c.lastLookup = now;
    if (!c.watching) {
        c.stopWatching();
    }
    // A change already told needs no round trip to be known.
    c.takeChanges(false);
    if (c.keptAnswers.count(exactTitle) != 0) {
        c.takeChanges(true);
    }
    if (const auto known = c.keptAnswers.find(exactTitle); known != c.keptAnswers.end()) {
        return WindowHandle{known->second};
    }
    Window found = 0;
    bool keepable = true;
    for (Window root : c.roots) {
        bool keepableThere = false;
        found = c.findOn(root, exactTitle, keepableThere);
        keepable = keepable && keepableThere;
        if (found) {
            break;
        }
    }
    if (keepable) {
        c.keptAnswers[exactTitle] = found;
    }
    return WindowHandle{found};
}

WindowHandle X11WindowSystem::foregroundWindow() {
    Connection& c = *m_connection;
    ErrorTrap trap;
    const Window root = c.focusedRoot();
    // A window manager that keeps no active-window record, or none that still runs (its check
    // window must name itself), leaves it to the input focus, asked alongside. Two round trips.
    auto checkRequest = c.ask(root, c.netSupportingWmCheck, 1);
    auto activeRequest = c.ask(root, c.netActiveWindow, 1);
    auto focusRequest = xcb_get_input_focus(c.xcb);
    const Window check = Connection::windowIn(c.answer(checkRequest));
    const auto activeRecord = c.answer(activeRequest);
    const auto focusReply = await(xcb_get_input_focus_reply, c.xcb, focusRequest);
    const Window focus = focusReply ? focusReply->focus : 0;
    if (check != 0 && activeRecord) {
        const Window active = Connection::windowIn(activeRecord);
        auto checkAgain = c.ask(check, c.netSupportingWmCheck, 1);
        auto stateRequest = c.ask(active ? active : root, c.wmState, 0);
        const bool runs = Connection::windowIn(c.answer(checkAgain)) == check;
        const bool marked = c.answer(stateRequest).has_value() && active != 0;
        if (runs) {
            if (active == 0) {
                return {};
            }
            return WindowHandle{marked ? active : c.clientOf(c.topLevelOf(active))};
        }
    }
    if (focus == PointerRoot) {
        // Keyboard input goes to whatever is under the pointer.
        Window rootReturn = 0;
        Window child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned int buttons = 0;
        if (!XQueryPointer(c.display, root, &rootReturn, &child, &rootX, &rootY, &x, &y,
                           &buttons) ||
            child == 0) {
            return {};
        }
        return WindowHandle{c.clientOf(child)};
    }
    if (focus == 0 || focus == root) {
        return {};
    }
    Window topLevel = c.topLevelOf(focus);
    return topLevel ? WindowHandle{c.clientOf(topLevel)} : WindowHandle{};
}

WindowRect X11WindowSystem::windowRect(WindowHandle window) {
    const Connection& c = *m_connection;
    ErrorTrap trap;
    Window frame = c.topLevelOf(window.id);
    Window rootReturn = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (frame == 0 ||
        !XGetGeometry(c.display, frame, &rootReturn, &x, &y, &width, &height, &border, &depth)) {
        return {};
    }
    return WindowRect{x + static_cast<int>(border), y + static_cast<int>(border),
                      static_cast<int>(width), static_cast<int>(height)};
}

WindowRect X11WindowSystem::clientRect(WindowHandle window) {
    const Connection& c = *m_connection;
    ErrorTrap trap;
    Window rootReturn = 0;
    Window child = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!window ||
        !XGetGeometry(c.display, window.id, &rootReturn, &x, &y, &width, &height, &border,
                      &depth) ||
        !XTranslateCoordinates(c.display, window.id, rootReturn, 0, 0, &x, &y, &child)) {
        return {};
    }
    return WindowRect{x, y, static_cast<int>(width), static_cast<int>(height)};
}

PixelBlock X11WindowSystem::copyArea(WindowHandle window, bool clientArea, int sx, int sy,
                                     int width, int height) {
    PixelBlock block(std::max(width, 0), std::max(height, 0));
    if (block.empty() || !window) {
        return block;
    }
    const Connection& c = *m_connection;
    ErrorTrap trap;
    Window source = clientArea ? window.id : c.topLevelOf(window.id);
    if (source == 0) {
        return block;
    }
    // Most copies lie inside a visible window: one round trip. Only when the server refuses
    // (the rectangle leaves the window or the screen, or the window is not viewable) does the
    // rectangle get cut down to what can be read.
    long long x0 = sx;
    long long y0 = sy;
    XImage* image = nullptr;
    constexpr long long kProtocolLimit = 32767;  // coordinates travel as 16-bit numbers
    if (sx >= 0 && sy >= 0 && sx + static_cast<long long>(width) <= kProtocolLimit &&
        sy + static_cast<long long>(height) <= kProtocolLimit) {
        image = XGetImage(c.display, source, sx, sy, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), AllPlanes, ZPixmap);
    }
    if (!image) {
        trap.clear();
        auto readable = c.readablePart(source, sx, sy, width, height);
        if (!readable) {
            return block;
        }
        x0 = readable->left;
        y0 = readable->top;
        image = XGetImage(c.display, source, readable->left, readable->top,
                          static_cast<unsigned>(readable->width),
                          static_cast<unsigned>(readable->height), AllPlanes, ZPixmap);
        if (!image) {
            return block;
        }
    }
    const int offsetX = static_cast<int>(x0 - sx);
    const int offsetY = static_cast<int>(y0 - sy);
    copyImagePixels(*image, block, offsetX, offsetY);
    XDestroyImage(image);
    return block;
}

bool X11WindowSystem::areaOnScreen(WindowHandle window, bool clientArea, int sx, int sy, int width,
                                   int height) {
    if (width <= 0 || height <= 0) {
        return true;
    }
    const Connection& c = *m_connection;
    ErrorTrap trap;
    const Window source = !window ? 0 : clientArea ? window.id : c.topLevelOf(window.id);
    const auto p = source ? c.placementOf(source) : std::nullopt;
    if (!p) {
        return false;
    }
    const long long left = static_cast<long long>(p->rootX) + sx;
    const long long top = static_cast<long long>(p->rootY) + sy;
    return left >= 0 && top >= 0 && left + width <= p->rootWidth && top + height <= p->rootHeight;
}

void X11WindowSystem::askForDialogFrame(WindowHandle window) {
    if (!window) {
        return;
    }
    const Connection& c = *m_connection;
    ErrorTrap trap;
    // The Motif hints: functions and decorations given, moving the only function, a border and
    // a title the only decorations.
    constexpr long kFunctionsAndDecorations = 1 | 2;
    constexpr long kMove = 4;
    constexpr long kBorderAndTitle = 2 | 8;
    const long motif[5] = {kFunctionsAndDecorations, kMove, kBorderAndTitle, 0, 0};
    const Atom motifHints = XInternAtom(c.display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(c.display, window.id, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), 5);
    const long dialog =
        static_cast<long>(XInternAtom(c.display, "_NET_WM_WINDOW_TYPE_DIALOG", False));
    XChangeProperty(c.display, window.id, XInternAtom(c.display, "_NET_WM_WINDOW_TYPE", False),
                    XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog),
                    1);
    // Before the toolkit's map request, which travels on its own connection.
    XSync(c.display, False);
}

bool X11WindowSystem::onScreen(WindowHandle window) {
    if (!window) {
        return false;
    }
    const Connection& c = *m_connection;
    ErrorTrap trap;
    XWindowAttributes attributes;
    return XGetWindowAttributes(c.display, window.id, &attributes) &&
           attributes.map_state == IsViewable;
}

void X11WindowSystem::makeOverlay(WindowHandle own) {
    if (!own) {
        return;
    }
    const Connection& c = *m_connection;
    ErrorTrap trap;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    XChangeWindowAttributes(c.display, own.id, CWOverrideRedirect, &attributes);
    XShapeCombineRectangles(c.display, own.id, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    // Before the toolkit's map request, which travels on its own connection.
    XSync(c.display, False);
}

void X11WindowSystem::stackAbove(WindowHandle own, WindowHandle below) {
    if (!own || !below) {
        return;
    }
    const Connection& c = *m_connection;
    ErrorTrap trap;
    const Window sibling = c.topLevelOf(below.id);
    if (sibling == 0 || sibling == own.id) {
        return;
    }
    XWindowChanges changes{};
    changes.sibling = sibling;
    changes.stack_mode = Above;
    XConfigureWindow(c.display, own.id, CWSibling | CWStackMode, &changes);
    XSync(c.display, False);  // a window gone meanwhile is an error of this trap
}

bool X11WindowSystem::compositing() {
    const Connection& c = *m_connection;
    char name[32];
    std::snprintf(name, sizeof name, "_NET_WM_CM_S%d", DefaultScreen(c.display));
    return XGetSelectionOwner(c.display, XInternAtom(c.display, name, False)) != 0;
}

}  // namespace mv
