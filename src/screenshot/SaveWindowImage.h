#pragma once

#include <string>
#include <string_view>

#include "config/Settings.h"
#include "platform/Clock.h"

namespace mv {

struct App;

// "_yyyymmddhhmmss", the stamp in the screenshots' names.
std::string screenshotStamp(const LocalTime& t);
// The screenshots' folder: SaveFolder + "/ss/".
std::string screenshotFolder(const Settings& settings);
// Makes the screenshots' folder when it is missing. A folder that cannot be made is one
// error-trap line of procedure in the debug log, and false: the caller saves nothing then.
bool makeScreenshotFolder(App& app, std::string_view procedure);

// Copies the window in front now, with its frame, and saves it as path + the extension of
// formatKey (a SaveFormat value); any other key captures and writes nothing. Only the copy
// happens here: the image is encoded and written by the background writer, in order, and a
// file that cannot be written is one error-trap line in the debug log.
void SaveWindowImage(App& app, const std::string& path, const std::string& formatKey);

// At shutdown: waits for the queued images (a few seconds at most); what is left is dropped,
// with one debug line saying how many.
void finishScreenshots(App& app);

}  // namespace mv
