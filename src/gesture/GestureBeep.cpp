#include "gesture/GestureBeep.h"

#include "run/App.h"
#include "run/CaptureBeep.h"
#include "app/Wait.h"

namespace mv {
namespace {

constexpr int kGroupGapMs = 500;

void beepGroup(App& app, int group) {
    CaptureBeep(*app.ports.sound, app.settings.BeepBeep);
    if (group != 1) {
        WaitMs(*app.ports.clock, group == 2 ? 50 : 100);
        CaptureBeep(*app.ports.sound, app.settings.BeepBeep);
    }
}

}  // namespace

void GestureBeep(App& app, int a, int b, int c, int d) {
    if (app.settings.BeepBeep == 0 || a == 0) {
        return;
    }
    beepGroup(app, a);
    for (int group : {b, c, d}) {
        if (group == 0) {
            return;
        }
        WaitMs(*app.ports.clock, kGroupGapMs);
        beepGroup(app, group);
    }
}

}  // namespace mv
