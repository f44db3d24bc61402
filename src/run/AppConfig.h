#pragma once

#include "config/ConfigFile.h"
#include "run/App.h"

namespace mv {

// The configuration file's procedures on the run-wide record: its settings, program folder,
// questions port, debug log and title.
inline ConfigContext configContextOf(App& app) {
    return {app.settings, app.programFolder, *app.ports.questions, app, app.AppTitle};
}

}  // namespace mv
