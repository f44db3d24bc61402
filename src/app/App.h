#pragma once

#include <string>

#include "app/Random.h"
#include "config/Settings.h"
#include "recognition/RecognitionState.h"

namespace mv {

inline constexpr const char* kAppVersion = "Ver.2.20";

class Clock;
class Questions;
class Sound;
class Shell;
class PopupView;
class WindowSystem;
class SystemInfo;

// The operating-system services of this run, picked by the platform loader (or by a test).
// Every pointer is set; a service that is absent here is a null backend, never nullptr.
struct Ports {
    Clock* clock = nullptr;
    Questions* questions = nullptr;
    Sound* sound = nullptr;
    Shell* shell = nullptr;
    PopupView* popup = nullptr;
    WindowSystem* windows = nullptr;
    SystemInfo* systemInfo = nullptr;  // the environment report and the memory status
};

// The run-wide records: one per process, passed by reference to the procedures that need them.
struct App {
    Ports ports;
    std::string programFolder;  // no trailing separator
    Settings settings;
    std::string AppVersion = kAppVersion;
    std::string AppTitle;
    bool DebugMode = false;
    bool Closing = false;
    bool PopupShown = false;
    Random random;                 // reseeded by SeedRandom; drawn by the random tools
    RecognitionState recognition;  // the areas' last conversions and read-outs
};

}  // namespace mv
