#include "screenshot/SaveWindowImage.h"

#include <cstdio>
#include <memory>

#include "run/App.h"
#include "app/DateTime.h"
#include "app/DebugLog.h"
#include "app/Paths.h"
#include "app/Wait.h"
#include "capture/Capture.h"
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

void SaveWindowImage(App& app, const std::string& path, const std::string& formatKey) {
    WindowSystem& windows = *app.ports.windows;
    const WindowRect outer = windows.windowRect(windows.foregroundWindow());
    const ImageFormat* format = findImageFormat(formatKey);
    if (!format) {
        return;
    }
    // The window in front is looked up again for the copy itself.
    Picture picture =
        CaptureForegroundArea(app, WindowRect{0, 0, outer.width, outer.height}, 0, false);
    const std::string fileName = path + std::string(format->extension);
    if (app.DebugMode) {
        DebugLog(app, "Window Image Copied : " + fileName + " at " +
                          std::to_string(static_cast<long long>(TickMs(*app.ports.clock))) +
                          " ms ");
    }
    imageWriter(app).enqueue(std::move(picture), *format, fileName, NowText(*app.ports.clock));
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
