#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/App.h"
#include "config/ConfigFile.h"
#include "platform/fake/ScriptedQuestions.h"
#include "platform/fake/VirtualClock.h"

namespace mv::test {

// Writes folder's configuration file from settings with the program's own writer, so that the
// file is what a user would have; its save folder is folder itself.
inline void writeConfig(const std::string& folder, const Settings& settings) {
    App app;
    VirtualClock clock;
    ScriptedQuestions questions;
    app.ports.clock = &clock;
    app.ports.questions = &questions;
    app.programFolder = folder;
    app.settings = settings;
    app.settings.SaveFolder = folder;
    ConfigFile(app, ConfigMode::Write);
    ASSERT_TRUE(std::filesystem::exists(folder + "/" + kConfigFileName));
}

}  // namespace mv::test
