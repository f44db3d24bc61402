#pragma once

#include <string>

namespace mv {

struct App;

// Where an area's picture is saved for checking it: "Capture" + (area + 1) + "_mmddhhmmss.bmp"
// in the program's folder, named by the local time now (a second save within the same second
// overwrites).
std::string patternFilePath(App& app, int area);

}  // namespace mv
