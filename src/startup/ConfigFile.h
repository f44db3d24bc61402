#pragma once

#include <string>

#include "app/TextFile.h"
#include "config/ConfigReader.h"
#include "config/Settings.h"

namespace mv {

struct App;

// Modes of ConfigFile, with the program's numbers.
enum class ConfigMode {
    Reset = 1,       // defaults, the screen-mode question, then a write
    ScreenMode = 2,  // internal: after a reset or an import
    Read = 16,       // read the file (repairs end in a write)
    Write = 32,      // write the file from Settings
};

// Reads, resets or writes app.settings and the configuration file in the program's folder,
// asking the user where the file leaves a choice. Never fails to the caller: on return every
// field of app.settings holds a usable value. beforeReplace runs once a write's temporary file
// is complete, just before it replaces the file (tests use it to fail the write there).
void ConfigFile(App& app, ConfigMode mode, const BeforeReplace& beforeReplace = {});

// Imports the general settings of the older configuration file at path into app.settings.
// 0 when every field was read; -1 when the file is missing (silently) or a field failed (one
// error-trap line in the debug log). Values read before a failure stay in app.settings.
int ConfigFileOld(App& app, const std::string& path);

}  // namespace mv
