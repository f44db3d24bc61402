#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run/App.h"
#include "app/Paths.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"
#include "support/FakeApp.h"

namespace mv::test {

// Writes folder's configuration file from settings with the program's own writer, so that the
// file is what a user would have; its save folder is folder itself.
inline void writeConfig(const std::string& folder, const Settings& settings) {
    FakeApp run(folder);
    App& app = run.app;
    app.settings = settings;
    app.settings.SaveFolder = folder;
    ConfigFile(configContextOf(app), ConfigMode::Write);
    ASSERT_TRUE(std::filesystem::exists(fsPath(folder + "/" + kConfigFileName)));
}

}  // namespace mv::test
