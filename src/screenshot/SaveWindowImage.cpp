#include "screenshot/SaveWindowImage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "run/App.h"
#include "app/DateTime.h"
#include "app/DebugLog.h"
#include "app/Paths.h"
#include "app/Wait.h"
#include "capture/Capture.h"
#include "run/CopyShield.h"
#include "screenshot/ImageWriter.h"

namespace mv {

namespace {

ImageWriter& imageWriter(App& app) {
    if (!app.imageWriter) {
        const App* owner = &app;
        app.imageWriter = std::make_shared<ImageWriter>(
            [owner](const std::string& stamp, const std::string&, const Error& error) {
                debugLogStamped(*owner, stamp, errorTrapText("SaveWindowImage", error));
            });
    }
    return *app.imageWriter;
}

}  // namespace

std::string screenshotStamp(const LocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "_%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

std::string screenshotFolder(const Settings& settings) {
    return joinPath(settings.SaveFolder, "ss") + "/";
}

bool makeScreenshotFolder(App& app, std::string_view procedure) {
    const std::string folder = screenshotFolder(app.settings);
    if (FileExists(folder)) {
        return true;
    }
    Status made = MakeFolder(folder);
    if (!made.ok()) {
        DebugLog(app, errorTrapText(procedure, made.error()));
    }
    return made.ok();
}

bool SaveWindowImage(App& app, const std::string& path, const std::string& formatKey) {
    const ImageFormat* format = findImageFormat(formatKey);
    if (!format) {
        DebugLog(app, errorTrapText("SaveWindowImage",
                                    Error{kUnknownFormatError, "Unknown SaveFormat " + formatKey}));
        return false;
    }
    ImageWriter& writer = imageWriter(app);
    // Two shots in one second share their stamp: the later one gets a number.
    const std::string extension(format->extension);
    std::string fileName = path + extension;
    for (int n = 2; writer.holds(fileName) || FileExists(fileName); ++n) {
        fileName = path + "_" + std::to_string(n) + extension;
    }
    WindowSystem& windows = *app.ports.windows;
    const WindowRect outer = windows.windowRect(windows.foregroundWindow());
    const std::uint64_t bytes = static_cast<std::uint64_t>(std::max(outer.width, 0)) *
                                static_cast<std::uint64_t>(std::max(outer.height, 0)) * 4;
    if (!writer.hasRoomFor(bytes)) {
        DebugLog(app, errorTrapText("SaveWindowImage",
                                    Error{kNoRoomError, "No room for the image of " +
                                                            std::to_string(outer.width) + " x " +
                                                            std::to_string(outer.height) + " : " +
                                                            fileName + " not taken"}));
        return false;
    }
    // The window in front is looked up again for the copy itself.
    Picture picture = [&] {
        const CopyShieldHold hold(app);
        return CaptureForegroundArea(app, WindowRect{0, 0, outer.width, outer.height}, 0, false);
    }();
    if (app.DebugMode) {
        DebugLog(app, "Window Image Copied : " + fileName + " at " +
                          std::to_string(static_cast<long long>(TickMs(*app.ports.clock))) +
                          " ms ");
    }
    writer.enqueue(std::move(picture), *format, fileName, NowText(*app.ports.clock));
    return true;
}

void finishScreenshots(App& app) {
    if (!app.imageWriter) {
        return;
    }
    const std::size_t dropped = app.imageWriter->finish(ImageWriter::kCloseWait);
    if (dropped > 0) {
        DebugLog(app, "Screen Images Not Saved at Closing : " + std::to_string(dropped) + " ");
    }
}

}  // namespace mv
