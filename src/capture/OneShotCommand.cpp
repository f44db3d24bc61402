/*
 * Helps commands given as program arguments: one function looks for a flag, the other opens the
 * window system and finds the game window, reporting to err.
 */
#include "capture/OneShotCommand.h"

#include <ostream>

#include "capture/Capture.h"
#include "run/App.h"

namespace mv::OneShotCommand {

bool requested(int argc, char** argv, std::string_view flag) {
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == flag) {
            return true;
        }
    }
    return false;
}

WindowHandle findGameWindow(App& app,
                            const std::function<std::unique_ptr<WindowSystem>()>& openWindows,
                            std::unique_ptr<WindowSystem>& windows, std::ostream& err) {
    windows = openWindows();
    if (!windows) {
        err << "mirvalto: no display to look for \"" << app.settings.TargetWindowName << "\" on\n";
        return {};
    }
    // Set before the search, which goes through this port. The pointer is only borrowed, so the
    // caller's windows must outlive its use.
    app.ports.windows = windows.get();
    WindowHandle window = findTargetWindow(app);
    if (!window) {
        err << "mirvalto: no window titled \"" << app.settings.TargetWindowName << "\"\n";
    }
    return window;
}

}  // namespace mv::OneShotCommand
