#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/LibraryLoader.h"
#include "platform/TempFolder.h"

namespace mv::test {

class FakeTempFolder : public TempFolder {
  public:
    FakeTempFolder(std::optional<std::string> reported, std::optional<std::string> resolved)
        : m_reported(std::move(reported)), m_resolved(std::move(resolved)) {}
    std::optional<std::string> reported() override { return m_reported; }
    std::optional<std::string> resolved() override { return m_resolved; }

  private:
    std::optional<std::string> m_reported;
    std::optional<std::string> m_resolved;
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

}  // namespace mv::test
