#pragma once

#include <memory>
#include <string>

#include "app/DebugLog.h"
#include "app/Random.h"
#include "config/ExtendedSettings.h"
#include "config/Settings.h"
#include "platform/Ports.h"
#include "recognition/RecognitionState.h"
#include "run/CaptureReadout.h"

namespace mv {

class CopyShield;
class ImageWriter;

inline constexpr const char* kAppVersion = "Ver.2.20";

// The run-wide records: one per process, passed by reference to the procedures that need them.
struct App final : DebugSink {
    const std::string& debugFolder() const override { return programFolder; }
    Clock& debugClock() const override { return *ports.clock; }

    Ports ports;
    std::string programFolder;  // no trailing separator
    Settings settings;
    ExtendedSettings extended;  // our own settings, from their file beside the configuration
    std::string AppVersion = kAppVersion;
    std::string AppTitle;
    bool DebugMode = false;
    bool Closing = false;
    bool PopupShown = false;
    Random random;                 // reseeded by SeedRandom; drawn by the random tools
    RecognitionState recognition;  // the areas' last conversions and read-outs
    // The main window's lblCapture while its controller exists (none in the one-shot commands).
    CaptureReadout* lblCapture = nullptr;
    // The overlay over the game while the main window's controller exists: screenshots hold it
    // out of the way.
    CopyShield* copyShield = nullptr;
    // The screenshots' background writer, started by the first screenshot (screenshot module).
    // Last member: it is destroyed first, while what its thread reads is still there.
    std::shared_ptr<ImageWriter> imageWriter;
};

}  // namespace mv
