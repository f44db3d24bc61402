#pragma once

#include <string>
#include <string_view>

#include "config/Settings.h"
#include "platform/Clock.h"

namespace mv {

struct App;

// The error numbers of a screenshot not taken: an unknown SaveFormat, no room for its image.
inline constexpr int kUnknownFormatError = 1003;
inline constexpr int kNoRoomError = 1004;

// "_yyyymmddhhmmss", the stamp in the screenshots' names.
std::string screenshotStamp(const LocalTime& t);
// The screenshots' folder: SaveFolder + "/ss/".
std::string screenshotFolder(const Settings& settings);
// Makes the screenshots' folder when it is missing. A folder that cannot be made is one
// error-trap line of procedure in the debug log, and false: the caller saves nothing then.
bool makeScreenshotFolder(App& app, std::string_view procedure);

// Copies the window in front now, with its frame, and saves it as path + the extension of
// formatKey (a SaveFormat value). Only the copy
// happens here: the image is encoded and written by the background writer, in order, and a
// file that cannot be written is one error-trap line in the debug log.
//
// A name that a file or a queued image has already gets "_2", "_3", ... before the extension.
// Returns whether the image was taken: an unknown formatKey, or an image that does not fit
// beside those waiting for the writer, takes none and writes one error-trap line saying so.
bool SaveWindowImage(App& app, const std::string& path, const std::string& formatKey);

// At shutdown: waits for the queued images (a few seconds at most); what is left is dropped,
// with one debug line saying how many.
void finishScreenshots(App& app);

}  // namespace mv
