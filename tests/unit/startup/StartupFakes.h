#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/InstanceGuard.h"
#include "platform/LibraryLoader.h"
#include "platform/TempFolder.h"
#include "run/App.h"
#include "startup/Startup.h"
#include "support/DebugEntries.h"
#include "support/FakeApp.h"

namespace mv::test {

class FakeTempFolder : public TempFolder {
  public:
    FakeTempFolder(std::optional<std::string> reported, std::optional<std::string> resolved,
                   std::optional<std::string> shortForm = std::nullopt)
        : m_reported(std::move(reported)),
          m_resolved(std::move(resolved)),
          m_shortForm(std::move(shortForm)) {}
    std::optional<std::string> reported() override { return m_reported; }
    std::optional<std::string> resolved() override { return m_resolved; }
    std::optional<std::string> shortForm() override { return m_shortForm; }

  private:
    std::optional<std::string> m_reported;
    std::optional<std::string> m_resolved;
    std::optional<std::string> m_shortForm;
};

// Loads every library except the missing ones, and records what it was asked for.
class FakeLibraryLoader : public LibraryLoader {
  public:
    explicit FakeLibraryLoader(std::set<std::string> missing = {})
        : m_missing(std::move(missing)) {}
    bool canLoad(const std::string& fileName) override {
        m_asked.push_back(fileName);
        return !m_missing.contains(fileName);
    }
    const std::vector<std::string>& asked() const { return m_asked; }

  private:
    std::set<std::string> m_missing;
    std::vector<std::string> m_asked;
};

// One claim per program folder among the guards alive in this process, as the system's guard
// keeps one per folder among the running programs.
class FakeInstanceGuard : public InstanceGuard {
  public:
    FakeInstanceGuard() = default;
    FakeInstanceGuard(const FakeInstanceGuard&) = delete;
    FakeInstanceGuard& operator=(const FakeInstanceGuard&) = delete;
    ~FakeInstanceGuard() override {
        if (m_folder) {
            claimed().erase(*m_folder);
        }
    }
    bool claim(const std::string& programFolder) override {
        if (m_folder || !claimed().insert(programFolder).second) {
            return false;
        }
        m_folder = programFolder;
        return true;
    }

  private:
    static std::set<std::string>& claimed() {
        static std::set<std::string> folders;
        return folders;
    }
    std::optional<std::string> m_folder;
};

// The program's folder, a run's ports and the start-up services, with a temporary folder
// elsewhere so that the folder (which the tests keep in the system's temporary folder) is
// allowed.
struct ProgramRun : FakeApp {
    explicit ProgramRun(const std::string& folder, std::set<std::string> missing = {})
        : FakeApp(folder), libraries(std::move(missing)) {
        systemInfo = sampleComputer();
    }
    bool start() {
        StartupServices services{guard, temp, libraries};
        return runStartup(app, services);
    }
    std::vector<std::string> logEntries() const { return debugEntries(app.programFolder); }

    FakeInstanceGuard guard;
    FakeTempFolder temp{"/elsewhere/tmp/", "/elsewhere/tmp/"};
    FakeLibraryLoader libraries;
};

}  // namespace mv::test
