#pragma once

namespace mv {

struct App;

// The exit report: one debug-log entry with the English environment report and the free
// physical memory. Never throws, so it cannot keep the program from ending.
void LogOperatingInformation(App& app);

}  // namespace mv
