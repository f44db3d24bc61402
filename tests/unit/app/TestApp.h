#pragma once

#include "app/App.h"
#include "platform/fake/RecordingPopup.h"
#include "platform/fake/RecordingSound.h"
#include "platform/fake/ScriptedQuestions.h"
#include "platform/fake/VirtualClock.h"

namespace mv::test {

// An App wired to the test doubles of the ports these helpers use.
struct TestApp {
    explicit TestApp(const std::string& folder, LocalTime start = {2007, 3, 9, 21, 5, 7, 0},
                     std::uint32_t startTick = 0)
        : clock(startTick, start) {
        app.ports.clock = &clock;
        app.ports.sound = &sound;
        app.ports.popup = &popup;
        app.ports.questions = &questions;
        app.programFolder = folder;
    }
    VirtualClock clock;
    RecordingSound sound;
    RecordingPopup popup;
    ScriptedQuestions questions;
    App app;
};

}  // namespace mv::test
