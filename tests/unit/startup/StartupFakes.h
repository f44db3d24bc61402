#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/LibraryLoader.h"
#include "platform/SystemInfo.h"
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

// Hands out whatever the test put in.
class FakeSystemInfo : public SystemInfo {
  public:
    OperatingSystemInfo os;
    std::vector<ProcessorInfo> cpus;
    std::vector<CacheInfo> cacheList;
    std::vector<VideoControllerInfo> adapters;
    ComputerSystemInfo computer;
    std::optional<MemoryStatus> memory;

    OperatingSystemInfo operatingSystem() override { return os; }
    std::vector<ProcessorInfo> processors() override { return cpus; }
    std::vector<CacheInfo> caches() override { return cacheList; }
    std::vector<VideoControllerInfo> videoControllers() override { return adapters; }
    ComputerSystemInfo computerSystem() override { return computer; }
    std::optional<MemoryStatus> memoryStatus() override { return memory; }
};

// A computer with two processors, a cache left out for its zero size, caches labelled by
// their device ids and two graphics adapters.
inline FakeSystemInfo sampleComputer() {
    FakeSystemInfo info;
    info.os = {"Debian GNU/Linux 12 (bookworm)",
               "6.1.0-18-amd64",
               "",
               "",
               "20070309210507.000000+540",
               "20070309083015.000000+540",
               "#1 SMP PREEMPT_DYNAMIC",
               "2",
               "2147483648",
               "8589934592",
               "3221225472",
               "10737418240"};
    info.cpus = {{" AMD EPYC ", "257", " AMD64 Family 25 Model 1 Stepping 1 "},
                 {"Intel Xeon", "", "Intel64 Family 6"}};
    info.cacheList = {{"L1 Cache", "Cache Memory 0", "64"},
                      {"L2 Cache", "Cache Memory 1", "0"},
                      {" none ", "Cache Memory 2", "32768"},
                      {"", " Cache Memory 3 ", "1536"}};
    info.adapters = {{" Intel UHD Graphics 630 (i915) ", "268435456", " 6.1.0 ",
                      " 1920 x 1080 x 16777216 colors "},
                     {"Second adapter", "1", "2", "3"}};
    info.computer = {"QEMU", " Standard PC "};
    info.memory = MemoryStatus{37, 2147483648ull};
    return info;
}

}  // namespace mv::test
