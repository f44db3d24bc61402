/*
 * Chooses one of three explanations for a display that did not open, judging by the two
 * environment values passed in.
 */
#include "commands/DisplayCheck.h"

namespace mv {

namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string noDisplayMessage(const char* display, const char* waylandDisplay) {
    const std::string needed =
        "Mirvalto finds and reads the game's window through X11: it needs an X11 session, or\n"
        "XWayland with DISPLAY set.\n";
    // DISPLAY is tested first: when it is set, it names the display that failed, even in a Wayland
    // session. isSet also keeps a null pointer out of std::string.
    if (isSet(display)) {
        return "mirvalto: cannot open the X11 display \"" + std::string(display) + "\".\n" + needed;
    }
    if (isSet(waylandDisplay)) {
        return "mirvalto: this is a Wayland session without an X11 display (WAYLAND_DISPLAY is "
               "set, DISPLAY is not).\n"
               "The game and Mirvalto both run under XWayland: start them with XWayland running "
               "and\nDISPLAY set (for example DISPLAY=:0).\n";
    }
    return "mirvalto: no X11 display (DISPLAY is not set).\n" + needed;
}

}  // namespace mv
