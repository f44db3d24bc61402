#pragma once

#include <string>

#include "app/TextFile.h"
#include "config/ConfigReader.h"
#include "config/Settings.h"

namespace mv {

class DebugSink;
class Questions;

// What the configuration file's procedures work on: the settings record, the program's folder
// that holds the file, the questions they ask, the debug log they write to and the title that
// heads a written file.
struct ConfigContext {
    Settings& settings;
    const std::string& folder;
    Questions& questions;
    const DebugSink& debug;
    const std::string& title;
};

// Modes of ConfigFile, with the program's numbers.
enum class ConfigMode {
    Reset = 1,       // defaults, the screen-mode question, then a write
    ScreenMode = 2,  // internal: after a reset or an import
    Read = 16,       // read the file (repairs end in a write)
    Write = 32,      // write the file from Settings
};

// Reads, resets or writes the settings and the configuration file in the program's folder,
// asking the user where the file leaves a choice. Never fails to the caller: on return every
// field of the settings holds a usable value. beforeReplace runs once a write's temporary file
// is complete, just before it replaces the file (tests use it to fail the write there).
void ConfigFile(const ConfigContext& config, ConfigMode mode,
                const BeforeReplace& beforeReplace = {});

// Imports the general settings of the older configuration file at path into the settings.
// 0 when every field was read; -1 when the file is missing (silently) or a field failed (one
// error-trap line in the debug log). Values read before a failure stay in the settings.
int ConfigFileOld(const ConfigContext& config, const std::string& path);

}  // namespace mv
