/*
 * Builds a bitmap path from the one-based area number and zero-padded local time: area 0 on 5
 * March at 14:07:09 gives Capture1_0305140709.bmp.
 */
#include "capture/PatternFile.h"

#include <cstdio>

#include "run/App.h"
#include "app/Paths.h"
#include "platform/Clock.h"

namespace mv {

std::string patternFilePath(App& app, int area) {
    const LocalTime t = app.ports.clock->localTime();
    char name[48];
    std::snprintf(name, sizeof name, "Capture%d_%02d%02d%02d%02d%02d.bmp", area + 1, t.month, t.day,
                  t.hour, t.minute, t.second);
    return joinPath(app.programFolder, name);
}

}  // namespace mv
