#pragma once

#include <cstdint>

#include "platform/Ports.h"
#include "platform/fake/FakeWindowSystem.h"
#include "platform/fake/RecordingNotifications.h"
#include "platform/fake/RecordingPopup.h"
#include "platform/fake/RecordingShell.h"
#include "platform/fake/RecordingSound.h"
#include "platform/fake/ScriptedMouseButtons.h"
#include "platform/fake/ScriptedQuestions.h"
#include "platform/fake/VirtualClock.h"
#include "support/FakeSystemInfo.h"

namespace mv::test {

// Every port of a run as a test double: the virtual clock, questions answered from a script,
// a sound, shell, popup, window system and notifications that record what they were told, and
// mouse buttons pressed as the test scripts them. The computer
// tells nothing about itself unless the test fills systemInfo in.
struct FakePorts {
    FakePorts() = default;
    explicit FakePorts(std::uint32_t startTick) : clock(startTick) {}
    FakePorts(std::uint32_t startTick, LocalTime startTime) : clock(startTick, startTime) {}
    FakePorts(const FakePorts&) = delete;
    FakePorts& operator=(const FakePorts&) = delete;

    Ports ports() {
        return {&clock,   &questions,  &sound, &shell,        &popup,
                &windows, &systemInfo, &mouse, &notifications};
    }

    VirtualClock clock;
    ScriptedQuestions questions;
    RecordingSound sound;
    RecordingShell shell{&clock};
    RecordingPopup popup;
    FakeWindowSystem windows;
    FakeSystemInfo systemInfo;
    ScriptedMouseButtons mouse{clock};
    RecordingNotifications notifications;
};

}  // namespace mv::test
