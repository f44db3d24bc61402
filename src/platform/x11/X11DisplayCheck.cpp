#include "platform/x11/X11DisplayCheck.h"

#include <xcb/xcb.h>

namespace mv {

bool x11DisplayReachable(const std::string& displayName) {
    xcb_connection_t* connection =
        xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

}  // namespace mv
