#include "commands/OneShotCommand.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "app/DisplayCheck.h"
#include "capture/Capture.h"
#include "run/App.h"

namespace mv::OneShotCommand {

bool requested(const std::vector<std::string>& args, std::string_view flag) {
    return std::find(args.begin(), args.end(), flag) != args.end();
}

WindowHandle findGameWindow(App& app, const OpenWindows& openWindows,
                            std::unique_ptr<WindowSystem>& windows, std::ostream& err) {
    windows = openWindows();
    if (!windows) {
        err << noDisplayMessage(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        return {};
    }
    app.ports.windows = windows.get();
    WindowHandle window = findTargetWindow(app);
    if (!window) {
        err << "mirvalto: no window titled \"" << app.settings.TargetWindowName << "\"\n";
    }
    return window;
}

}  // namespace mv::OneShotCommand
